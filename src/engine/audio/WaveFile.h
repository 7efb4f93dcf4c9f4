// 16-bit WAV files with the plain 44-byte header: what the build bakes, and what a recording of the mix is saved as.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

struct WaveFormat {
    int sampleRate = 0;
    int channels = 1;
};

struct WaveInfo {
    WaveFormat format;
    size_t frames = 0;
};

// Nothing when the file is missing, cut short or of another kind.
std::optional<WaveInfo> ReadWaveInfo(const std::filesystem::path& path);
// The channels are interleaved. Empty when the file cannot be read.
std::vector<int16_t> ReadWaveSamples(const std::filesystem::path& path);
[[nodiscard]] bool WriteWave(const std::filesystem::path& path, WaveFormat format, std::span<const int16_t> samples);

}  // namespace Engine
