/*
 * Plays the frame's list of voices through a fixed set of OpenAL sources, the channels. Play pairs
 * voices with channels by id: a known voice is adjusted, a new one takes a free channel, and a
 * channel that no voice claimed is silenced and, some frames later, stopped. Sample buffers are
 * shared by all channels that play the same file. Recording does the same on a loopback device,
 * draws one frame of samples after each Play, and writes them out when destroyed. All AL calls go
 * to the current context, which the constructor sets.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdlib>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

// Play takes only this many from the front of the list, so a voice pushed beyond it is faded out
// even if it sounded a frame ago.
constexpr size_t kMaxVoices = 40;
// The rest are for voices that are fading out.
constexpr size_t kChannelCount = 64;
// A voice is stopped this long after it is turned down, because an abrupt stop clicks.
constexpr int kFadeOutFrames = 4;
// Longer clips, which are music, are in memory only while they play.
constexpr float kLongestKeptSeconds = 10;
// Panning costs a mono clip this much in each speaker, against stereo, which goes straight to them.
constexpr float kPanningMakeUp = 1.5f;
// Headroom, so that the limiter has to act only on a pile of loud sounds.
constexpr float kMasterGain = 0.7f;
// A source's pitch may be zero or less, which OpenAL's pitch range does not provide for.
constexpr float kLowestPitch = 0.01f;
constexpr WaveFormat kRecordingFormat{48000, 2};

using DeviceHandle = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;
using ContextHandle = std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)>;

class OpenAlDevice : public AudioDevice {
public:
    OpenAlDevice(DeviceHandle openDevice, ContextHandle openContext)
        : device(std::move(openDevice)), context(std::move(openContext)) {
        alcMakeContextCurrent(context.get());
        // Distance is already in the gain that each voice brings, so OpenAL must not weaken it a
        // second time.
        alDistanceModel(AL_NONE);
        alListenerf(AL_GAIN, kMasterGain);
        for (Channel& channel : channels) {
            alGenSources(1, &channel.source);
            // The limit is 1 by default, which would cut off the make-up gain of loud mono clips.
            alSourcef(channel.source, AL_MAX_GAIN, kPanningMakeUp);
            alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        }
    }

    ~OpenAlDevice() override {
        // Sources go before buffers, because a buffer that is still attached to a source cannot be
        // deleted.
        for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
        for (const auto& [file, buffer] : buffers) alDeleteBuffers(1, &buffer);
        // The context is released here because its handle destroys it next, and it should not be
        // current then.
        alcMakeContextCurrent(nullptr);
    }

    void Play(std::span<const Voice> voices) override {
        // Adjust sets the count back to 0, so after the loop over the voices a count above 0 marks
        // a channel that nobody asked for.
        for (Channel& channel : channels) ++channel.idleFrames;
        for (const Voice& voice : voices.first(std::min(voices.size(), kMaxVoices))) {
            // Free and fading channels have voice 0, so ids must start at 1. A voice that comes
            // back during its fade gets a new channel.
            if (const auto playing = std::ranges::find(channels, voice.id, &Channel::voice);
                playing != channels.end()) {
                Adjust(*playing, voice);
            } else if (const auto free = std::ranges::find(channels, 0u, &Channel::buffer); free != channels.end()) {
                // With no channel free, the voice is left out of this frame and tried again in the
                // next, from the position it has reached by then.
                Start(*free, voice);
            }
        }
        for (Channel& channel : channels) {
            if (channel.buffer != 0 && channel.idleFrames > 0) FadeOut(channel);
        }
    }

protected:
    // Declared before the context, so that it is closed only after the context has been destroyed.
    DeviceHandle device;

private:
    struct Channel {
        ALuint source = 0;
        // 0 when the channel is free.
        ALuint buffer = 0;
        bool keepsBuffer = false;
        uint64_t voice = 0;
        int64_t idleFrames = 0;
    };

    void Start(Channel& channel, const Voice& voice) {
        channel.voice = voice.id;
        channel.buffer = BufferOf(*voice.clip);
        channel.keepsBuffer = voice.clip->Length() <= kLongestKeptSeconds;
        // The buffer is attached first, as the offset is a place within it. Adjust comes before
        // the start, so that the first sound heard has the right gain and pitch.
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(channel.buffer));
        alSourcef(channel.source, AL_SEC_OFFSET, voice.seconds);
        Adjust(channel, voice);
        alSourcePlay(channel.source);
    }

    static void Adjust(Channel& channel, const Voice& voice) {
        channel.idleFrames = 0;
        const bool isMono = voice.clip->info.format.channels == 1;
        alSourcef(channel.source, AL_GAIN, voice.gain * (isMono ? kPanningMakeUp : 1));
        alSourcef(channel.source, AL_PITCH, std::max(voice.pitch, kLowestPitch));
        alSourcei(channel.source, AL_LOOPING, voice.loop);
        // Pan 1 puts the source at (1, 0, -1), 45 degrees to the right of straight ahead, and pan
        // 0 right in front. With no distance model, only the direction counts.
        alSource3f(channel.source, AL_POSITION, voice.pan, 0, -1);
    }

    void FadeOut(Channel& channel) {
        channel.voice = 0;
        alSourcef(channel.source, AL_GAIN, 0);
        // On the first four idle frames the source runs on at gain 0; on the fifth it is stopped
        // and the channel becomes free.
        if (channel.idleFrames <= kFadeOutFrames) return;

        alSourceStop(channel.source);
        alSourcei(channel.source, AL_BUFFER, 0);
        // The channel's buffer is cleared before the count, so that it finds only other channels
        // using the same one. A buffer must also be detached, as above, before it can be deleted.
        const ALuint buffer = std::exchange(channel.buffer, 0);
        if (channel.keepsBuffer || std::ranges::count(channels, buffer, &Channel::buffer) > 0) return;
        alDeleteBuffers(1, &buffer);
        // Without this, BufferOf would go on handing out the deleted buffer.
        std::erase_if(buffers, [buffer](const auto& entry) { return entry.second == buffer; });
    }

    ALuint BufferOf(const AudioClip& clip) {
        // A new entry starts at 0, which means not loaded. The reference stays valid, and filling
        // it in below stores the buffer in the map.
        ALuint& buffer = buffers[clip.file.native()];
        if (buffer != 0) return buffer;
        const std::vector<int16_t> samples = ReadWaveSamples(clip.file);
        if (samples.empty()) Log::Error("Cannot read the sound {}.", clip.file.string());
        // An unreadable file gets an empty buffer too: with 0 the channel would look free while
        // its voice is in it.
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip.info.format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip.info.format.sampleRate);
        return buffer;
    }

    ContextHandle context;
    std::array<Channel, kChannelCount> channels;
    std::map<std::string, ALuint> buffers;
};

class Recording : public OpenAlDevice {
public:
    Recording(DeviceHandle device, ContextHandle context, std::filesystem::path file)
        : OpenAlDevice(std::move(device), std::move(context)), file(std::move(file)) {}

    ~Recording() override {
        if (!WriteWave(file, kRecordingFormat, samples)) Log::Error("Cannot write the recording {}.", file.string());
    }

    void Play(std::span<const Voice> voices) override {
        // The voices are updated first, so that a sound that starts in this frame is heard in this
        // frame's samples.
        OpenAlDevice::Play(voices);
        constexpr int kFrames = kRecordingFormat.sampleRate / Time::kFramesPerSecond;
        const size_t done = samples.size();
        // At 60 frames a second this adds 48000 / 60 = 800 frames, or 1600 numbers for two
        // channels.
        samples.resize(done + kFrames * kRecordingFormat.channels);
        // A loopback device mixes only when asked, so the recording's length depends on the number
        // of Play calls and not on the clock.
        alcRenderSamplesSOFT(device.get(), &samples[done], kFrames);
    }

private:
    std::filesystem::path file;
    std::vector<int16_t> samples;
};

// The sound system's complaints go to the debug log: on a machine with no sound card it would otherwise print a dozen
// lines of its own before the game's one warning.
void LogSoundSystemError(const char* file, int line, const char* function, int error, const char* format, ...) {
    std::array<char, 512> text{};
    va_list arguments;
    va_start(arguments, format);
    // A message longer than the array is cut short, and still ends in a zero.
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    Log::Debug("ALSA: {} ({}:{} {}, {})", text.data(), file, line, function, error);
}

void QuietenSoundLibraries() {
    // OpenAL reads its log level when it is first used; a level that the user has set is kept.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    snd_lib_error_set_handler(&LogSoundSystemError);
}

ContextHandle CreateContext(const DeviceHandle& device, std::vector<ALCint> attributes) {
    // The list is made of pairs and must end with a 0, so these go after the caller's own
    // attributes.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    // No device gives no context, so callers need to check only the context.
    return {device ? alcCreateContext(device.get(), attributes.data()) : nullptr, &alcDestroyContext};
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    QuietenSoundLibraries();
    DeviceHandle device(alcOpenDevice(nullptr), &alcCloseDevice);
    ContextHandle context = CreateContext(device, {});
    if (context) return std::make_unique<OpenAlDevice>(std::move(device), std::move(context));
    Log::Warning("There is no sound device; the game runs silent.");
    return nullptr;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenRecording(std::filesystem::path file) {
    DeviceHandle device(alcLoopbackOpenDeviceSOFT(nullptr), &alcCloseDevice);
    // There is no hardware to take a format from, so it is spelled out; it has to agree with
    // kRecordingFormat and with the 16-bit samples that Recording keeps.
    ContextHandle context = CreateContext(device, {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                   ALC_SHORT_SOFT, ALC_FREQUENCY, kRecordingFormat.sampleRate});
    if (context) return std::make_unique<Recording>(std::move(device), std::move(context), std::move(file));
    Log::Error("The sound cannot be recorded.");
    return nullptr;
}

}  // namespace Engine
