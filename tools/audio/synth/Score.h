// A tune read from its written form (docs/audio.md) and laid out as timed notes for each player.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace Synth {

struct ScoreNote {
    // In seconds.
    double start = 0;
    double length = 0;
    int pitch = 0;
    int velocity = 0;
};

struct Player {
    std::string name;
    bool isDrum = false;
    int program = 0;
    // Decibels against the other players, however loud the instrument is by itself.
    float level = 0;
    float pan = 0;
    std::vector<ScoreNote> notes;
};

struct Score {
    // Throws ContentError.
    static Score Read(const Engine::Node& file);

    double seconds = 0;
    bool loops = true;
    std::vector<Player> players;
};

}  // namespace Synth
