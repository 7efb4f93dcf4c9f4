// Replays the stream of another player's object a little behind its arrival, so that it moves evenly although its
// samples come late, in bunches or not at all. It runs on the sender's frame count, and follows a sender that runs slow
// or fast by changing its pace slightly.
#pragma once

#include <deque>

#include "protocol/Messages.h"
#include "services/rooms/StateStream.h"

namespace Services {

class StreamPlayback {
public:
    static constexpr int kFramesPerSample = 3;

    struct Moment {
        Vec3 position;
        Quat rotation;
        // Good until the playback is next changed.
        StreamReader state;
    };

    bool HasBegun() const { return !samples.empty(); }
    void Add(Protocol::Stream sample);
    // Shows the same moment as another stream of its sender, so that what rides on a kart stays on it.
    void FallInWith(const StreamPlayback& other) {
        cursor = other.cursor;
        averageLead = other.averageLead;
    }
    // One frame on. Nothing before the first sample.
    std::optional<Moment> Advance();

private:
    void KeepPace();

    std::deque<Protocol::Stream> samples;
    // The sender's frame that is shown, and how far the newest sample has lately been ahead of it.
    double cursor = 0, averageLead = 0;
    // What is left of a wrong guess, which dies away instead of showing as a jump.
    Vec3 correction;
    std::optional<Vec3> guess;
};

}  // namespace Services
