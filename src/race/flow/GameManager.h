// What a race and an arena match have in common: the karts, their order, and whether play has started and finished.
// Karts, items and the HUD ask it without knowing which of the two is running.
#pragma once

#include "engine/scene/Component.h"

namespace ZurazUdez {

class BaseKart;

class GameManager : public Component {
public:
    using KartList = std::vector<Ref<BaseKart>>;

    static void Describe(Schema<GameManager>& schema);

    // The scene's; empty when it has none. Cheap enough for every frame.
    static Ref<GameManager> Instance();

    bool HasGameStarted() const { return _gameStarted; }
    bool IsGameFinished() const { return _gameFinished; }
    // In the order in which they were spawned; in a race the player's is the first.
    const KartList& Karts() const { return _karts; }
    // The leader first.
    const KartList& Ranks() const { return ranks; }
    // Nothing for a rank that nobody has.
    Ref<BaseKart> KartAtRank(int rank) const { return rank >= 0 && rank < std::ssize(ranks) ? ranks[rank] : nullptr; }

protected:
    virtual void StartGame();

    bool _gameFinished = false, _gameStarted = false;
    KartList _karts, ranks;
};

}  // namespace ZurazUdez
