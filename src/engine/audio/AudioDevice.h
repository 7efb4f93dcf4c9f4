// Where sound comes out: the speakers, or a WAV file. Each frame it is told all that should be sounding, and starts,
// adjusts and fades out its own voices to match. Only one is open at a time.
#pragma once

#include <filesystem>
#include <memory>
#include <span>

namespace Engine {

struct AudioClip;

class AudioDevice {
public:
    struct Voice {
        // The same from frame to frame for one sound.
        uint64_t id;
        const AudioClip* clip;
        // Where it begins if it is new to the device.
        float seconds;
        float gain, pitch;
        // -1 is left, 1 is right.
        float pan;
        bool loop;
        int priority;
    };

    // These give nothing, and log why, when it cannot be opened.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    // Mixes 1/60 s for every frame, however fast the frames run, and writes the file when it is destroyed.
    static std::unique_ptr<AudioDevice> OpenRecording(std::filesystem::path file);

    virtual ~AudioDevice() = default;

    // The most important voices come first.
    virtual void Play(std::span<const Voice> voices) = 0;
};

}  // namespace Engine
