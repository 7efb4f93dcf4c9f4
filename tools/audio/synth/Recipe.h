// Sound effects made from a file of recipes, each a few layers with an echo and a room around them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "synth/Signal.h"

namespace Synth {

struct Effect {
    std::string name;
    Channels sound;
};

// A file with `speakers` gives every sound once for each of them, named "Speaker/Sound".
std::vector<Effect> RenderRecipes(const Engine::Node& file);

}  // namespace Synth
