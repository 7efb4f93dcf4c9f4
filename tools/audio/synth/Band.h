// Performs a score on the instruments of a General MIDI sound font, and mixes it to stereo.
#pragma once

#include <filesystem>

#include "synth/Score.h"
#include "synth/Signal.h"

namespace Synth {

// Throws when the sound font cannot be loaded or lacks a note.
Channels Perform(const Score& score, const std::filesystem::path& soundFont);

}  // namespace Synth
