/*
 * Add queues samples by rising frame, and Advance moves a cursor through them and blends the two
 * around it, carrying the motion on past the newest. KeepPace steers the cursor to stay about 6
 * frames behind the newest sample. When a carried-on position proves wrong, the difference is
 * added to the positions that follow and shrinks by 15% a frame.
 */
#include "services/rooms/StreamPlayback.h"

namespace Services {
namespace {

// All in frames. The lead bridges one lost sample; beyond it the last motion is carried on for a while.
constexpr double kWantedLead = 2 * StreamPlayback::kFramesPerSample;
constexpr double kLongestGuess = 9;
constexpr double kLeadThatSkips = 60;

constexpr double kLeadSmoothing = 0.1, kPacePerFrameOfLead = 0.03;
constexpr double kSlowestPace = 0.5, kFastestPace = 1.5;
constexpr float kCorrectionKept = 0.85f;
constexpr size_t kMaxSamples = 32;

Vec3 PositionOf(const Protocol::Stream& sample) {
    const auto [x, y, z] = sample.pose.position;
    return {x, y, z};
}

}  // namespace

// Late and repeated samples are dropped, so frames strictly rise and blendNow never divides by
// zero.
void StreamPlayback::Add(Protocol::Stream sample) {
    if (samples.empty()) {
        cursor = sample.frame - kWantedLead;
        averageLead = kWantedLead;
    } else if (sample.frame <= samples.back().frame) {
        return;
    }
    if (samples.size() == kMaxSamples) samples.pop_front();
    samples.push_back(std::move(sample));
}

void StreamPlayback::KeepPace() {
    const double newest = samples.back().frame;
    if (newest - cursor > kLeadThatSkips) {
        cursor = newest - kWantedLead;
        averageLead = kWantedLead;
    }
    averageLead += (newest - cursor - averageLead) * kLeadSmoothing;
    // An average lead of 10 gives a pace of 1 + 4 * 0.03 = 1.12, which wears the surplus down.
    const double pace = std::clamp(1 + (averageLead - kWantedLead) * kPacePerFrameOfLead, kSlowestPace, kFastestPace);
    cursor = std::min(cursor + pace, newest + kLongestGuess);
}

std::optional<StreamPlayback::Moment> StreamPlayback::Advance() {
    if (samples.empty()) return std::nullopt;
    const auto blendNow = [this] {
        while (samples.size() > 2 && samples[1].frame <= cursor) samples.pop_front();
        if (samples.size() == 1) return 0.f;
        return std::max(0.f, static_cast<float>((cursor - samples[0].frame) / (samples[1].frame - samples[0].frame)));
    };
    const auto later = [this]() -> const Protocol::Stream& { return samples[samples.size() > 1]; };
    const auto positionAt = [&](float blend) { return glm::mix(PositionOf(samples[0]), PositionOf(later()), blend); };

    // Compares the last guess with what the samples now say for the cursor, so it must come before
    // KeepPace moves the cursor on.
    if (guess) correction += *guess - positionAt(blendNow());
    correction *= kCorrectionKept;
    KeepPace();

    const float blend = blendNow();
    const Vec3 position = positionAt(blend);
    // Samples at 100 and 103 with the cursor at 106 give a blend of 2, which puts the position one
    // whole step past the newest.
    guess = blend > 1 ? std::optional(position) : std::nullopt;
    const Quat rotation = Lerp(RotationOf(samples[0].pose.rotation), RotationOf(later().pose.rotation), blend);
    // From a blend of 1 both spans are the later sample's, so the state holds still while the
    // position runs on.
    return Moment{position + correction, rotation, {(blend < 1 ? samples[0] : later()).values, later().values, blend}};
}

}  // namespace Services
