/*
 * Plays a kart's sounds through four sources and bends the engine's pitch to its speed in each
 * frame. Setup picks the driver's shouts and must come before they can be heard. The pause and
 * game-over events, listened to while the component is enabled, stop, restart or mute the other
 * sources.
 */
#include "race/kart/KartAudio.h"

#include "framework/audio/AudioSourceExtensions.h"
#include "framework/audio/Volumes.h"
#include "framework/events/EventManager.h"
#include "race/kart/BaseKart.h"
#include "race/kart/CharactersAudioData.h"

namespace ZurazUdez {
namespace {

constexpr float kVoiceGain = 2;
// How fast the engine's pitch may change, per second, so that a crash does not make it jump.
constexpr float kPitchRate = 2.5f;

}  // namespace

const Registered<KartAudio> registered;

void KartAudio::Describe(Schema<KartAudio>& schema) {
    schema.Required("voiceSource", &KartAudio::voiceSource)
        .Required("sfxSource", &KartAudio::sfxSource)
        .Required("engineSource", &KartAudio::engineSource)
        .Required("loopsSource", &KartAudio::loopsSource)
        .Required("enginePitch", &KartAudio::enginePitch);
}

void KartAudio::OnCreate() {
    kart = Object().GetComponentInParent<BaseKart>();
    engineSource->clip = CharactersAudioData::Instance()->motorLoop;
    engineSource->pitch = enginePitch.Evaluate(0);
}

void KartAudio::OnEnable() {
    EventManager::StartListening(EZurazUdezEvent::GamePaused, this, &KartAudio::OnGamePaused);
    EventManager::StartListening(EZurazUdezEvent::GameFinished, this, &KartAudio::MuteOnGameOver);
}

void KartAudio::OnDisable() {
    EventManager::StopListening(EZurazUdezEvent::GamePaused, this, &KartAudio::OnGamePaused);
    EventManager::StopListening(EZurazUdezEvent::GameFinished, this, &KartAudio::MuteOnGameOver);
}

void KartAudio::OnUpdate() {
    // Speed is negative during a knock-back, so the pitch curve is given its size. A copy driven
    // by another machine goes by the length of its velocity instead.
    const float speed = kart->IsLocal() ? std::abs(kart->Speed()) : Length(kart->Velocity());
    // At 50 frames a second the pitch moves by at most 2.5 * 0.02 = 0.05 a frame.
    engineSource->pitch = MoveTowards(engineSource->pitch, enginePitch.Evaluate(speed), kPitchRate * Time::Delta());
}

void KartAudio::Setup(MiniCharacters character) {
    characterClips = &CharactersAudioData::Instance()->GetCharacterClips(character);
    // Seeded by the driver, so the same driver starts from the same seed in each race.
    random = RandomGenerator(static_cast<uint64_t>(character));
}

void KartAudio::PlayEngine() {
    // Read anew at each start, so a volume changed during a pause counts from the resume on.
    engineSource->volume = SfxVolume();
    engineSource->Play();
}

void KartAudio::SwitchEngineOff() {
    engineSource->Stop();
    // Without a clip, the PlayEngine call at the end of a pause has nothing to play.
    engineSource->clip = nullptr;
}

void KartAudio::SetHeardFromWithin() {
    for (AudioSource* source : {voiceSource, sfxSource, engineSource, loopsSource}) source->spatialBlend = 0;
}

void KartAudio::PlayVoice(CharacterShouts shout) {
    if (characterClips) voiceSource->PlayOneShot(ClipFor(shout), kVoiceGain * SfxVolume());
}

std::shared_ptr<AudioClip> KartAudio::ClipFor(CharacterShouts shout) {
    const auto& cheers = characterClips->onOvertake_voice;
    switch (shout) {
        case CharacterShouts::OnJumpOrDrift: return cheers.at(random.Int(0, static_cast<int>(cheers.size()) - 1));
        // Needs at least four entries in the asset; at() throws on a shorter list.
        case CharacterShouts::OnWinRace: return cheers.at(CharacterAudio::kWinShout);
        case CharacterShouts::OnOvertake: return random.Pick(cheers);
        case CharacterShouts::OnHitOpponent: return characterClips->onHitOpponent_voice;
        case CharacterShouts::OnLoseRace:
        case CharacterShouts::OnHitByOpponent: return characterClips->onHitByOpponent_voice;
    }
    return nullptr;
}

void KartAudio::PlaySound(std::shared_ptr<AudioClip> clip) {
    sfxSource->PlayOneShot(std::move(clip), SfxVolume());
}

void KartAudio::PlayLoop(std::shared_ptr<AudioClip> clip) {
    AudioSourceExtensions::Play(*loopsSource, std::move(clip), SfxVolume(), 1);
}

void KartAudio::MuteOnGameOver() {
    engineSource->volume = sfxSource->volume = loopsSource->volume = 0;
}

void KartAudio::OnGamePaused(bool isPaused) {
    if (!isPaused) return PlayEngine();
    // Resuming restarts the engine alone; the loop source stays silent until the next PlayLoop.
    engineSource->Stop();
    StopLoop();
}

}  // namespace ZurazUdez
