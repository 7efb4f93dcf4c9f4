// A kart's four voices: the driver's shouts, one-off effects, the engine, and one looping effect (a drift, water).
// Each takes the player's effects volume when it starts.
#pragma once

#include "collection/cards/Roster.h"
#include "engine/Vocabulary.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"

namespace ZurazUdez {

class BaseKart;
struct CharacterAudio;

enum class CharacterShouts { OnJumpOrDrift, OnWinRace, OnLoseRace, OnHitOpponent, OnHitByOpponent, OnOvertake };

class KartAudio final : public Component {
public:
    static void Describe(Schema<KartAudio>& schema);

    void Setup(MiniCharacters character);
    void PlayEngine();
    // For good.
    void SwitchEngineOff();
    // As the player's own kart is: from no direction.
    void SetHeardFromWithin();
    // Nothing before Setup.
    void PlayVoice(CharacterShouts shout);
    void PlaySound(std::shared_ptr<AudioClip> clip);
    void PlayLoop(std::shared_ptr<AudioClip> clip);
    void StopLoop() { loopsSource->Stop(); }
    // All but the driver's voice.
    void MuteOnGameOver();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnGamePaused(bool isPaused);
    std::shared_ptr<AudioClip> ClipFor(CharacterShouts shout);

    Ref<AudioSource> voiceSource, sfxSource, engineSource, loopsSource;
    // The engine's pitch by the kart's speed.
    Curve enginePitch;

    Ref<BaseKart> kart;
    // In the "Characters Audio" asset, which lasts as long as the run.
    const CharacterAudio* characterClips = nullptr;
    RandomGenerator random;
};

}  // namespace ZurazUdez
