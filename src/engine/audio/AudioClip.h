// A sound that the build has baked, by name: "Kart/Wall", "Music/Rio". docs/audio.md lists them.
// It holds no samples; the device reads them when it first plays the clip.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/WaveFile.h"

namespace Engine {

struct AudioClip {
    static constexpr std::string_view kExtension = ".wav";

    static std::shared_ptr<AudioClip> LoadAsset(std::string_view name);

    // In seconds.
    float Length() const { return static_cast<float>(info.frames) / info.format.sampleRate; }

    std::filesystem::path file;
    WaveInfo info;
};

}  // namespace Engine
