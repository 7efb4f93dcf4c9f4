// Bakes one file of Resources/Audio: a score to TARGET.wav, or recipes to a WAV file each in the folder TARGET.
#include <cstdlib>
#include <stdexcept>

#include "engine/audio/WaveFile.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "synth/Band.h"
#include "synth/Recipe.h"

namespace {

using std::filesystem::path;

// The extension is appended, not substituted, so a name such as "step.2" becomes "step.2.wav". An
// effect's name may hold a slash, as in "Speaker/Sound", so the folder is made for each file.
void Save(path file, const Synth::Channels& sound) {
    file += ".wav";
    create_directories(file.parent_path());
    if (!Engine::WriteWave(file, {Synth::kSampleRate, static_cast<int>(sound.size())}, Synth::Interleave(sound))) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

// The `sounds` key alone decides how the file is read. The sound font matters only to a score,
// though the command line always asks for it.
void Bake(const path& source, const path& target, const path& soundFont) {
    const auto text = Engine::ReadFile(source);
    if (!text) throw std::runtime_error("Cannot read " + source.string());
    const auto file = Engine::Node::Parse(*text, source.string());
    if (file.Has("sounds")) {
        for (const auto& effect : Synth::RenderRecipes(file)) Save(target / effect.name, effect.sound);
    } else {
        Save(target, Synth::Perform(Synth::Score::Read(file), soundFont));
    }
}

}  // namespace

int main(int count, char** arguments) {
    try {
        // The count includes the program's own name, so three arguments make 4.
        if (count != 4) throw std::runtime_error("Usage: zuraz-bake-audio SOURCE.yaml TARGET SOUND_FONT");
        Bake(arguments[1], arguments[2], arguments[3]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Failures from reading, parsing and rendering arrive here as exceptions and become a
        // failing exit status.
        Engine::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
