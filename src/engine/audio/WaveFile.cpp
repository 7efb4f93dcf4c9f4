/*
 * Reads and writes the samples behind one fixed header layout, which is moved between file and
 * memory as a single struct. HeaderFor is the one place that derives the size fields: WriteWave
 * stores its result, and ReadWaveInfo builds the same header from the file's format and size and
 * accepts the file if the two are equal. ReadWaveSamples relies on that check before it allocates
 * and reads.
 */
#include "engine/audio/WaveFile.h"

#include <array>
#include <bit>
#include <cstdio>
#include <memory>

namespace Engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read and written as they lie in memory");

// The defaults are the values that do not vary between accepted files. A new field or another
// default changes both what is written and what is accepted.
struct Header {
    using Tag = std::array<char, 4>;

    Tag riff{'R', 'I', 'F', 'F'};
    uint32_t bytesToFollow = 0;
    Tag wave{'W', 'A', 'V', 'E'};
    Tag format{'f', 'm', 't', ' '};
    uint32_t formatBytes = 16;
    uint16_t encoding = 1;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t bytesPerFrame = 0;
    uint16_t bitsPerSample = 16;
    Tag data{'d', 'a', 't', 'a'};
    uint32_t dataBytes = 0;

    bool operator==(const Header&) const = default;
};
// Padding between the fields would shift everything after it in the file.
static_assert(sizeof(Header) == 44);

Header HeaderFor(WaveFormat format, size_t dataBytes) {
    Header header;
    header.channels = format.channels;
    header.sampleRate = format.sampleRate;
    header.bytesPerFrame = format.channels * sizeof(int16_t);
    header.bytesPerSecond = header.sampleRate * header.bytesPerFrame;
    header.dataBytes = dataBytes;
    // Counts what comes after this field, so the tag and the field itself, 8 bytes, are left out.
    // For 1000 stereo frames dataBytes is 4000 and this is 36 + 4000 = 4036.
    header.bytesToFollow = sizeof(Header) - offsetof(Header, wave) + dataBytes;
    return header;
}

// When fopen fails the pointer is null, and unique_ptr then does not call fclose.
auto Open(const std::filesystem::path& path, const char* mode) {
    return std::unique_ptr<FILE, decltype(&std::fclose)>(std::fopen(path.c_str(), mode), &std::fclose);
}

}  // namespace

std::optional<WaveInfo> ReadWaveInfo(const std::filesystem::path& path) {
    const auto file = Open(path, "rb");
    Header header;
    if (!file || std::fread(&header, sizeof header, 1, file.get()) != 1) return std::nullopt;

    const WaveFormat format{static_cast<int>(header.sampleRate), header.channels};
    // At least one channel also means that bytesPerFrame is not 0 in the division below.
    if (format.sampleRate <= 0 || format.channels < 1 || format.channels > 2) return std::nullopt;
    // The header was read in full, so the file has at least 44 bytes and the subtraction cannot
    // wrap. A file with extra chunks or a cut-off end differs in its sizes and is refused.
    if (header != HeaderFor(format, std::filesystem::file_size(path) - sizeof header)) return std::nullopt;
    return WaveInfo{format, header.dataBytes / header.bytesPerFrame};
}

std::vector<int16_t> ReadWaveSamples(const std::filesystem::path& path) {
    const auto info = ReadWaveInfo(path);
    const auto file = Open(path, "rb");
    if (!info || !file || std::fseek(file.get(), sizeof(Header), SEEK_SET) != 0) return {};
    std::vector<int16_t> samples(info->frames * info->format.channels);
    if (std::fread(samples.data(), sizeof(int16_t), samples.size(), file.get()) != samples.size()) return {};
    return samples;
}

bool WriteWave(const std::filesystem::path& path, WaveFormat format, std::span<const int16_t> samples) {
    const auto file = Open(path, "wb");
    const Header header = HeaderFor(format, samples.size_bytes());
    // The flush brings out write errors that would otherwise surface in fclose, whose result is
    // dropped. On failure a partly written file may remain, as opening it has already emptied the
    // old one.
    return file && std::fwrite(&header, sizeof header, 1, file.get()) == 1 &&
           std::fwrite(samples.data(), sizeof(int16_t), samples.size(), file.get()) == samples.size() &&
           std::fflush(file.get()) == 0;
}

}  // namespace Engine
