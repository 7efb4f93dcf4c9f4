/*
 * Draws the card of the day in two steps, first a kind of card and then a card of that kind. One
 * roll decides whether the card comes from those held, those missing or all of them.
 */
#include "progression/offers/SpecialOffersManager.h"

#include "engine/math/Random.h"
#include "progression/hub/LevelManager.h"

namespace ZurazUdez {
namespace {

// Of a roll from 0 to 99.
constexpr int kHeldBelow = 30, kMissingBelow = 70;

template <class Choices>
auto DrawFrom(const Choices& choices) {
    // The upper bound is exclusive, so the size itself is never drawn. The choices must not be
    // empty.
    return choices[Random().Int(0, static_cast<int>(choices.size()))];
}

}  // namespace

std::string SpecialOffersManager::CreateCardOfTheDay() {
    currentOffer = ESpecialOffer::CardOfTheDay;
    const CardType kind = DrawFrom(std::array{CardType::Character, CardType::Kart, CardType::Tires});
    const int roll = Random().Int(0, 100);

    std::vector<TeamPart> choices;
    // Rolls 0 to 29 ask for a held card, 30 to 69 for a missing one, and 70 to 99 for neither.
    if (roll < kHeldBelow) {
        if (const std::optional<TeamPart> held = LevelManager::Instance()->CheckCards(kind)) return held->CardId();
    } else if (roll < kMissingBelow) {
        choices = LevelManager::Instance()->CheckNonExistent(kind);
    }
    // Also reached when the player holds no card of the kind or lacks none.
    if (choices.empty()) choices = TeamPart::All(kind);
    std::erase(choices, TeamPart(MiniTires::Default));
    return DrawFrom(choices).CardId();
}

}  // namespace ZurazUdez
