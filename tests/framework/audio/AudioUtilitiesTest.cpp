/*
 * Plays clips through pooled sounds and through a music player, and checks state at chosen moments
 * of simulated time. The pooled tests build a template, create its pool and spawn copies, since a
 * sound that ends or is stopped has to hand its object back. The music test follows one player
 * over about twelve seconds, so its checks depend on the time already run by those before them.
 */
#include "framework/audio/DynamicMusicPlayer.h"
#include "framework/audio/SpatialSound.h"
#include "framework/pooling/PoolManager.h"
#include "support/EngineTest.h"

namespace Framework {
namespace {

using AudioUtilitiesTest = EngineTest;

TEST_F(AudioUtilitiesTest, APooledSoundGoesBackWhenItEndsAndALoopWhenItIsStopped) {
    auto& prefab = MakeTemplate("{AudioSource: {}, SpatialSound: {instanceCount: 3}}").RequireComponent<SpatialSound>();
    PoolManager::CreatePoolForPrefab(prefab);
    const auto spawn = [&]() -> auto& {
        return PoolManager::Spawn(prefab).RequireComponent<SpatialSound>();
    };
    // Three copies for three instances, so the pool has one for each spawn.
    SpatialSound &once = spawn(), &looping = spawn(), &empty = spawn();
    const auto oneSecond = Resources::Load<AudioClip>("Items/TrompoLoop");
    once.PlayAndDespawn(oneSecond, true);
    looping.PlayLoop(oneSecond, false);
    // With no clip there is no end of playback to wait for, yet the copy must still go back to the
    // pool.
    empty.PlayAndDespawn(nullptr, true);

    RunSeconds(0.9f);
    EXPECT_TRUE(once.Object().IsActive());
    EXPECT_FALSE(empty.Object().IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(once.Object().IsActive());
    EXPECT_TRUE(looping.audioSrc->IsPlaying());
    looping.StopAndDespawn();
    RunFrames(2);
    EXPECT_FALSE(looping.Object().IsActive());
}

TEST_F(AudioUtilitiesTest, APooledEffectSoundsOnEverySpawn) {
    auto& prefab = MakeTemplate("{AudioSource: {clip: Kart/Hit}, PoolManaged: {}, PlayAudioOnSpawn: {}}")
                       .RequireComponent<PoolManaged>();
    PoolManager::CreatePoolForPrefab(prefab);
    // The second pass matters: a despawned copy can be handed out again, and the sound has to
    // start on that spawn too.
    for (int i = 0; i < 2; ++i) {
        PoolManaged& copy = PoolManager::Spawn(prefab);
        EXPECT_TRUE(copy.RequireComponent<AudioSource>().IsPlaying());
        copy.Despawn();
        RunFrames(2);
    }
}

TEST_F(AudioUtilitiesTest, MusicSegmentsChainOnTheBeatAndNeverRepeatPastTheFirst) {
    auto& player = Build(R"(
DynamicMusicPlayer:
  music:
    segments: [{audioClip: Music/Rio}, {audioClip: Music/Shop}, {audioClip: Music/Feria, startBeat: 8}]
)")
                       .RequireComponent<DynamicMusicPlayer>();
    // -1 lies outside the range of a volume, so it shows that the first playhead has not reported
    // yet.
    float firstVolume = -1;
    player.OnPlayhead1Update.Add(&player, [&](float, float volume) { firstVolume = volume; });
    const auto playing = [&] { return player.currentAudioSource->clip->file.stem().string(); };

    RunSeconds(1.9f);
    EXPECT_EQ(firstVolume, -1);
    RunSeconds(1.1f);
    EXPECT_EQ(playing(), "Rio");
    player.SetNextSegmentIndex(9);
    EXPECT_THAT(logLines, testing::Contains("Segment index out of range."));

    RunSeconds(1.25f);
    EXPECT_EQ(playing(), "Feria");
    // Rio was still current 1.25 s earlier, so a clip time of 4.25 s shows that Feria was entered
    // at its startBeat and not at its beginning.
    EXPECT_NEAR(player.currentAudioSource->Time(), 4.25f, 0.07f);
    EXPECT_NEAR(firstVolume, 0.5f, 0.12f);
    // With Rio left behind and no segment following itself, Shop and Feria have to alternate.
    for (const char* next : {"Shop", "Feria"}) {
        RunSeconds(2);
        EXPECT_EQ(playing(), next);
    }

    player.Stop(0.5f);
    // 0.4 s is still inside the 0.5 s given to Stop, so the source must be audible until then.
    RunSeconds(0.4f);
    EXPECT_TRUE(player.currentAudioSource->IsPlaying());
    RunSeconds(4);
    for (const AudioSource* source : player.audioSources) EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace Framework
