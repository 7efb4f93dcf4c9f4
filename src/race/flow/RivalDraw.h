// Chooses the rivals of a race, so that no figure stands on the grid twice, whatever its costume.
#pragma once

#include <optional>
#include <span>

namespace ZurazUdez {

enum class MiniCharacters;

struct Rival {
    MiniCharacters character;
    // Into the templates of "AI Racers".
    size_t templateIndex;
};

// One of the first `templateCount` characters after the avatar; nothing when none of them is acceptable.
std::optional<Rival> DrawRival(std::span<const MiniCharacters> onTheGrid, size_t templateCount);

}  // namespace ZurazUdez
