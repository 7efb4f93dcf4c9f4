/*
 * Slides the particle texture a little in each frame and starts the menu's music again after five
 * seconds, or as soon as the screen is disabled if that comes first. The flag musicBackOn tells
 * OnDisable whether the routine has already done so.
 */
#include "progression/hub/LevelUpScreen.h"

#include "framework/audio/AudioManager.h"

namespace ZurazUdez {
namespace {

const Registered<LevelUpScreen> registered;

constexpr float kFanfareSeconds = 5;

}  // namespace

void LevelUpScreen::Describe(Schema<LevelUpScreen>& schema) {
    schema.Required("particles", &LevelUpScreen::particles)
        .Field("bannerTitle", &LevelUpScreen::bannerTitle)
        .Field("parallaxSpeed", &LevelUpScreen::parallaxSpeed);
}

void LevelUpScreen::OnUpdate() {
    // Both edges move by the same amount, so the texture scrolls without being stretched.
    particles->uvRect.min.y += parallaxSpeed;
    particles->uvRect.max.y += parallaxSpeed;
}

void LevelUpScreen::OnDisable() {
    if (!musicBackOn) BringMusicBack();
}

Routine LevelUpScreen::CallMusicAfterSeconds() {
    musicBackOn = false;
    co_await Seconds(kFanfareSeconds);
    BringMusicBack();
}

void LevelUpScreen::BringMusicBack() {
    musicBackOn = true;
    if (AudioManager* audio = AudioManager::Existing()) audio->PlayMusicTrack(MusicTracks::Events, true);
}

}  // namespace ZurazUdez
