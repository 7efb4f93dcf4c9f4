/*
 * Feeds StreamPlayback with samples of a kart on a circle and measures the places it gives back,
 * one Advance for each frame of the receiver. PlaceAt knows the true place at any frame, so
 * evenness, radius and lag can all be checked against it.
 */
#include "services/rooms/StreamPlayback.h"

#include <gmock/gmock.h>

#include "engine/math/Random.h"

namespace Services {
namespace {

// A kart at 45 units a second on its tightest circle.
constexpr float kRadius = 26, kStep = 45.f / 60;

// The way driven, 0.75 units a frame, divided by the radius gives the angle.
Vec3 PlaceAt(float frame) {
    return Vec3(std::cos(frame * kStep / kRadius), 0, std::sin(frame * kStep / kRadius)) * kRadius;
}

Protocol::Stream SampleAt(int frame) {
    const Vec3 place = PlaceAt(frame);
    return {.frame = static_cast<uint32_t>(frame), .pose = {{place.x, place.y, place.z}}};
}

TEST(StreamPlayback, MovesEvenlyThroughDelayJitterAndLoss) {
    // The sender's frames for each of the receiver's.
    for (const float senderPace : {1.f, 0.9f, 1.1f}) {
        SCOPED_TRACE(senderPace);
        RandomGenerator random(7);
        std::multimap<int, Protocol::Stream> inFlight;
        for (int frame = 0; frame < 4000; frame += StreamPlayback::kFramesPerSample) {
            // A draw of 0 loses the sample. Dividing turns the sender's frame into the receiver's:
            // at a pace of 0.9, frame 90 is sent at 100. The delay comes on top.
            if (random.Int(0, 20) > 0) inFlight.emplace(frame / senderPace + random.Int(6, 9), SampleAt(frame));
        }

        StreamPlayback playback;
        Vec3 last;
        for (int frame = 0; frame < 3600; ++frame) {
            while (auto arrived = inFlight.extract(frame)) playback.Add(arrived.mapped());
            const auto moment = playback.Advance();
            if (!moment) continue;
            const float step = Distance(std::exchange(last, moment->position), moment->position);
            // The first two seconds are for settling in, but last is already kept up to date.
            if (frame < 120) continue;
            ASSERT_NEAR(step / (kStep * senderPace), 1, 0.2f) << frame;
            ASSERT_NEAR(Length(moment->position), kRadius, 1);
            // The lag may be up to 22 frames, or 16.5 units.
            ASSERT_LT(Distance(moment->position, PlaceAt(frame * senderPace)), 22 * kStep);
        }
    }
}

TEST(StreamPlayback, StopsWhenTheStreamDoesAndCatchesUpAfterAStall) {
    StreamPlayback playback;
    // Frame 6 arrives after 9 and must still find its place.
    for (const int frame : {3, 9, 6}) playback.Add(SampleAt(frame));
    for (int i = 0; i < 300; ++i) playback.Advance();
    EXPECT_LT(Distance(playback.Advance()->position, PlaceAt(9)), 10 * kStep);

    for (int frame = 12; frame <= 900; frame += 3) playback.Add(SampleAt(frame));
    // At normal pace, 60 frames would not get far into the 297 new samples, so playback has to
    // skip ahead.
    for (int i = 0; i < 60; ++i) playback.Advance();
    EXPECT_LT(Distance(playback.Advance()->position, PlaceAt(900)), 10 * kStep);
}

}  // namespace
}  // namespace Services
