/*
 * Finds the scene's manager once and shares that reference, and turns the start signal into two
 * flags and an event.
 */
#include "race/flow/GameManager.h"

#include "framework/events/EventManager.h"

namespace ZurazUdez {

const Registered<GameManager> registered;

namespace {

struct KnownGameManager {
    Ref<GameManager> instance;
};

}  // namespace

void GameManager::Describe(Schema<GameManager>& schema) {
    schema.Method("StartGame", &GameManager::StartGame)
        .Watch("gameStarted", &GameManager::_gameStarted)
        .Watch("gameFinished", &GameManager::_gameFinished);
}

Ref<GameManager> GameManager::Instance() {
    Ref<GameManager>& instance = Shared<KnownGameManager>().instance;
    // The search runs only while the cached reference is empty.
    if (!instance) instance = FindComponent<GameManager>();
    return instance;
}

void GameManager::StartGame() {
    _gameFinished = false;
    // Both flags are set before the event, so a listener that asks for them already sees a game in
    // play.
    _gameStarted = true;
    EventManager::TriggerEvent(EZurazUdezEvent::GameStarted, Time::Now());
}

}  // namespace ZurazUdez
