// Runs an arena match on this client: it waits for every player's kart, counts down, and shrinks the arena as the clock
// runs. MultiplayerMatchManagerPunCallbacks beside it ends the match.
#pragma once

#include "framework/audio/AudioManager.h"
#include "multiplayer/match/MultiplayerStats.h"
#include "race/flow/GameManager.h"
#include "race/kart/BaseKart.h"

namespace ZurazUdez {
class SphericalMask;
}

namespace ZurazUdez::MultiPlayer {

class MultiplayerMatchManager final : public GameManager {
public:
    // The karts read this frame's radius.
    static constexpr int kOrder = -10;

    static void Describe(Schema<MultiplayerMatchManager>& schema);
    // Empty outside an arena.
    static Ref<MultiplayerMatchManager> Current() { return Shared<Ref<MultiplayerMatchManager>>(); }

    // In seconds, down to 0.
    float RemainingTIme() const { return _remainingTime; }
    float ArenaRadius() const { return _arenaRadius; }
    // On the shared clock.
    double StartTime() const;

    // Freezes the game.
    void Finish();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { StartRoutine(StartMatch()); }
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    Routine StartMatch();
    void ShareStartTime() const;
    void OnPlayerAdded(BaseKart* kart) { _karts.emplace_back(kart); }
    void OnPlayerRemoved(BaseKart* kart) { std::erase(_karts, kart); }

    float maxArenaSize = 425, minArenaSize = 25;
    MusicTracks music = MusicTracks::Feria;
    std::shared_ptr<AudioClip> countdownSFX, finishSFX;

    Ref<SphericalMask> sphericalMask;
    std::optional<MultiplayerStats> stats;
    float matchDuration = 0, _remainingTime = 0, _arenaRadius = 0;
    // By this client's own countdown; 0 before it begins.
    double ownStartTime = 0;
};

}  // namespace ZurazUdez::MultiPlayer
