/*
 * Plays a score through FluidSynth, one player at a time, and mixes the tracks to stereo. A single
 * Sampler serves all the players: it records each different note once and lays copies of it into
 * the player's mono track. Each track is then brought to its player's level and panned. The room
 * is added to the finished mix, before a looping tune is wrapped, so that its tail is carried
 * round as well. The overall level is set last, when nothing more will be added.
 */
#include "synth/Band.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <map>
#include <memory>
#include <stdexcept>

#include "engine/math/Scalar.h"

namespace Synth {
namespace {

// Well below the effects, which must be heard over it.
constexpr float kMusicLoudness = -24;
// Serves three ends: how long a drum is held, how long a released note may still sound, and the
// room left after the score's last bar.
constexpr float kRingOutSeconds = 2.5f;
// One size for each side, so that the reverberation on the left and on the right is not the same.
constexpr float kRoomSizes[] = {1.1f, 1.17f};
constexpr float kRoomGain = 0.26f;
constexpr float kRoomBassHertz = 300;
constexpr int kDrumChannel = 9;
constexpr int kSampledVelocity = 100;
constexpr size_t kBlock = 256;

class Sampler {
public:
    explicit Sampler(const std::filesystem::path& soundFont) {
        // The settings must be complete before the synthesizer is created from them.
        fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
        // AddRoom supplies the reverberation for the whole mix, so the synthesizer's own stays
        // off.
        fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        synth.reset(new_fluid_synth(settings.get()));
        if (!synth || fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) {
            throw std::runtime_error("Cannot load the sound font " + soundFont.string());
        }
    }

    // One player alone, in mono. A tune has few different notes, so each is sampled once.
    Signal Record(const Player& player, size_t length) {
        const int channel = player.isDrum ? kDrumChannel : 0;
        fluid_synth_program_change(synth.get(), channel, player.program);
        std::map<std::pair<int, long>, Signal> takes;
        Signal track(length);
        for (const ScoreNote& note : player.notes) {
            // A drum is held for a fixed time whatever is written, so one take for each pitch is
            // enough.
            const double seconds = player.isDrum ? kRingOutSeconds : note.length;
            const long blocks = std::lround(seconds * kSampleRate / kBlock);
            // Notes of the same pitch whose lengths round to the same number of blocks share a
            // take.
            Signal& take = takes[{note.pitch, blocks}];
            // An empty take can stand for "not sampled yet" because Sample throws sooner than
            // return one.
            if (take.empty()) take = Sample(channel, note.pitch, blocks);
            // All takes are recorded at velocity 100 and scaled by the square of the ratio: 50
            // gives a gain of 0.25.
            Mix(track, take, std::pow(static_cast<float>(note.velocity) / kSampledVelocity, 2.f),
                SampleCount(note.start));
        }
        return track;
    }

private:
    // Records until the synthesizer has no active voice, so nothing of this note can leak into the
    // next take. If the font has no sample for the note, no voice starts, the loop never runs and
    // the take stays empty.
    Signal Sample(int channel, int pitch, long heldBlocks) {
        Signal take, left(kBlock), right(kBlock);
        fluid_synth_noteon(synth.get(), channel, pitch, kSampledVelocity);
        for (long block = 0; fluid_synth_get_active_voice_count(synth.get()) > 0; ++block) {
            if (block == heldBlocks) fluid_synth_noteoff(synth.get(), channel, pitch);
            // Caps the release: an instrument that would ring on for longer is cut off, which also
            // makes sure the loop ends.
            if (take.size() > heldBlocks * kBlock + SampleCount(kRingOutSeconds))
                fluid_synth_all_sounds_off(synth.get(), channel);
            fluid_synth_write_float(synth.get(), kBlock, left.data(), 0, 1, right.data(), 0, 1);
            Mix(left, right);
            take.insert(take.end(), left.begin(), left.end());
        }
        if (take.empty()) throw std::runtime_error(fmt::format("Note {} is out of an instrument's range", pitch));
        return take;
    }

    // Declared before `synth` so that it is destroyed after it, as the synthesizer uses its
    // settings until it is deleted.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{new_fluid_settings(),
                                                                                 &delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, &delete_fluid_synth};
};

// The reverberation loses its bass before it is mixed in, so low notes do not turn muddy. The
// second cut then takes the rumble out of the whole channel.
void AddRoom(Signal& channel, float size) {
    Signal wet = Reverberation(channel, size);
    CutBass(wet, kRoomBassHertz);
    Mix(channel, wet, kRoomGain);
    CutBass(channel, kRumbleHertz);
}

}  // namespace

Channels Perform(const Score& score, const std::filesystem::path& soundFont) {
    Sampler sampler(soundFont);
    Channels stereo(2);
    for (const Player& player : score.players) {
        const Signal track = sampler.Record(player, SampleCount(score.seconds + kRingOutSeconds));
        // The gain is the difference between the level asked for and the loudness measured, so it
        // makes no difference how loud the font's instrument is by itself.
        const float gain = GainOf(player.level - Loudness(track));
        // Maps a pan of -1 to 1 onto a quarter circle. At -1 only the left sounds, at 0 both sides
        // get 0.707, at 1 only the right sounds. The squares of the two gains add up to 1, so a
        // player keeps the same power wherever it is placed.
        const float angle = (player.pan + 1) * Engine::kPi / 4;
        Mix(stereo[0], track, gain * std::cos(angle));
        Mix(stereo[1], track, gain * std::sin(angle));
    }
    for (size_t side = 0; side < stereo.size(); ++side) {
        AddRoom(stereo[side], kRoomSizes[side]);
        if (score.loops) WrapAround(stereo[side], SampleCount(score.seconds));
    }
    Level(stereo, kMusicLoudness);
    return stereo;
}

}  // namespace Synth
