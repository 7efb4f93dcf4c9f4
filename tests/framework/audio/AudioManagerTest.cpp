/*
 * Plays music and effects through the one AudioManager and checks its sources after running game
 * time. Two music sources take turns, so that a new track fades in on one while the other is let
 * go. Volumes come from the preferences musicVol and sfxVol; a change written there directly
 * reaches the sources through UpdateVolumes, while StoreVolume needs no further call.
 */
#include "framework/audio/AudioManager.h"

#include "engine/input/Input.h"
#include "engine/ui/Queries.h"
#include "engine/ui/controls/Button.h"
#include "support/EngineTest.h"

namespace Framework {
namespace {

class AudioManagerTest : public EngineTest {
protected:
    // Empty when that source is silent.
    std::string TrackOn(int index) const {
        const AudioSource& source = *manager.musicSrcs[index];
        return source.IsPlaying() ? source.clip->file.stem().string() : "";
    }
    float VolumeOf(int index) const { return manager.musicSrcs[index]->volume; }

    AudioManager& manager = *AudioManager::Instance();
};

TEST_F(AudioManagerTest, EveryTrackHasItsOwnTuneAndTheSourcesTakeTurns) {
    int index = 0;
    for (const MusicTracks track : EnumValues<MusicTracks>()) {
        manager.PlayMusicTrack(track, true);
        RunSeconds(0.25f);
        // The fade is even and lasts about a second, so a quarter of a second gives a quarter of
        // the volume; 1.1 seconds in all are past its end.
        EXPECT_NEAR(VolumeOf(index), 0.25f, 0.04f);
        RunSeconds(0.85f);
        EXPECT_EQ(TrackOn(index), EnumName(track));
        EXPECT_EQ(VolumeOf(index), 1);
        index = 1 - index;
        // The source whose turn is next must have let go of its clip.
        EXPECT_EQ(manager.musicSrcs[index]->clip, nullptr);
    }
}

TEST_F(AudioManagerTest, QuickChangesLeaveOnlyTheLastTrackPlaying) {
    // The tracks go to sources 0, 1 and 0, so Events ends on source 0, having cut into the first
    // track's fade.
    for (const MusicTracks track : {MusicTracks::MainMenu, MusicTracks::Shop, MusicTracks::Events}) {
        manager.PlayMusicTrack(track, true);
        RunFrames(3);
    }
    RunSeconds(1.1f);
    EXPECT_EQ(std::tuple(TrackOn(0), VolumeOf(0), TrackOn(1), VolumeOf(1)), std::tuple("Events", 1, "", 0));

    manager.StopMusic();
    RunSeconds(0.6f);
    EXPECT_EQ(TrackOn(0), "");
}

TEST_F(AudioManagerTest, ATrackAskedForWithTheMusicOffStartsWhenItIsTurnedUp) {
    // A volume of 0.05 counts as off, so the request is kept but no source starts.
    Prefs().SetFloat("musicVol", 0.05f);
    manager.PlayMusicTrack(MusicTracks::Rio, false);
    RunSeconds(1);
    EXPECT_EQ(TrackOn(0), "");

    Prefs().SetFloat("musicVol", 0.8f);
    manager.UpdateVolumes();
    RunSeconds(1);
    EXPECT_EQ(std::tuple(TrackOn(0), VolumeOf(0), TrackOn(1)), std::tuple("Rio", 0.8f, ""));
    EXPECT_TRUE(manager.musicSrcs[0]->loop);
}

// While the music is off, as a race does: it asks for its jingle, stops the menu's tune and asks for its own; and as a
// screen that only stops the music. A step of none is a stop.
TEST_F(AudioManagerTest, TurningTheMusicBackOnPlaysWhatWasAskedForMeanwhile) {
    using Step = std::optional<MusicTracks>;
    const std::tuple<const char*, std::vector<Step>, const char*> cases[] = {
        {"a new track", {MusicTracks::Rio}, "Rio"},
        {"a race's start", {MusicTracks::RaceStart, std::nullopt, MusicTracks::Rio}, "Rio"},
        {"only a stop", {std::nullopt}, ""},
    };
    for (const auto& [name, steps, heard] : cases) {
        SCOPED_TRACE(name);
        // Each case starts from a tune at full volume, whatever the last one left.
        manager.PlayMusicTrack(MusicTracks::MainMenu, true);
        RunSeconds(1.1f);
        manager.StoreVolume("musicVol", 0);
        for (const Step& step : steps) {
            if (step) {
                manager.PlayMusicTrack(*step, false);
            } else {
                manager.StopMusic();
            }
        }
        RunSeconds(1);

        manager.StoreVolume("musicVol", 1);
        RunSeconds(1.1f);
        // A silent source adds an empty name, so two tracks at once would run together and fail.
        EXPECT_EQ(TrackOn(0) + TrackOn(1), heard);
    }
}

TEST_F(AudioManagerTest, TheEffectVolumeReachesFlatClipsAndTaggedObjects) {
    Prefs().SetFloat("sfxVol", 0.3f);
    manager.Play2DClip(Resources::Load<AudioClip>("Race/Coin"));
    EXPECT_TRUE(manager.sfxSource->IsPlaying());
    EXPECT_EQ(manager.sfxSource->volume, 0.3f);

    // Mute has the tag but no source, and must do no harm. Player has a source but none of the
    // effect tags, and stays at 1.
    SceneObject& objects = Build(R"(
children:
  - {name: Mute, tag: SFX}
  - {each: [SFX, PowerupTrigger, Powerup, Player], name: $item, tag: $item, AudioSource: {}}
)");
    manager.UpdateVolumes();
    for (const AudioSource* source : objects.GetComponentsInChildren<AudioSource>()) {
        EXPECT_EQ(source->volume, source->Object().Tag() == "Player" ? 1 : 0.3f);
    }
}

TEST_F(AudioManagerTest, AButtonSoundsUnlessDisabledEvenWhenItsTapHidesIt) {
    SceneObject& canvas = Build(R"(
RectTransform:
Canvas:
children: [{name: Close, RectTransform: {size: 100}, ButtonSound: {audioClip: Ui/Click}, Button: {}}]
)");
    auto& button = *canvas.GetComponentInChildren<Button>();
    button.onClick.Add(&button, [&] { canvas.SetActive(false); });
    RunFrames(1);
    // Taken before the loop, while the canvas is still shown.
    const Vec2 point = TapPoint(button.Object()).value();
    // The disabled pass comes first, because the tap that counts hides the canvas. The click is
    // played by the manager's own source, which hiding the button does not stop.
    for (const bool interactable : {false, true}) {
        button.SetInteractable(interactable);
        Input().PostTap(point);
        RunFrames(3);
        EXPECT_EQ(manager.sfxSource->IsPlaying(), interactable);
    }
}

TEST_F(AudioManagerTest, ItOutlivesScenesAndTheirOwnManagers) {
    manager.PlayMusicTrack(MusicTracks::Shop, true);
    Resources::Provide("Next.scene.yaml", "children: [{use: AudioManager, name: Second}]");
    // Each load brings another manager, which must be gone within three frames, while the first
    // keeps playing its tune.
    for (int i = 0; i < 2; ++i) {
        Scenes::Load("Next");
        RunFrames(3);
        EXPECT_THAT(FindComponents<AudioManager>(), testing::ElementsAre(&manager));
    }
    EXPECT_EQ(TrackOn(0), "Shop");
}

}  // namespace
}  // namespace Framework
