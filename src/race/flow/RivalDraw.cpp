/*
 * Picks a random rival whose figure is not yet on the grid. DrawRival lists the characters without
 * Avatar and NONE, tests the first of them with IsTaken, and draws among those left.
 */
#include "race/flow/RivalDraw.h"

#include "collection/cards/Roster.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"
#include "engine/math/Random.h"

namespace ZurazUdez {

using namespace Engine;

namespace {

constexpr std::array kThemeWords{"Wrestler", "Catrina", "Halloween", "Christmas", "ReyesMagos"};

std::string FigureName(MiniCharacters character) {
    std::string name(EnumName(character));
    for (const char* theme : kThemeWords) name = ReplaceAll(name, theme, "");
    return name;
}

// Compares bare figures, so a costume does not make a new racer: a candidate with Halloween in its
// name is looked for without that word in the names on the grid.
bool IsTaken(MiniCharacters candidate, std::span<const MiniCharacters> onTheGrid) {
    const std::string figure = FigureName(candidate);
    return std::ranges::any_of(
        onTheGrid, [&](MiniCharacters racer) { return racer == candidate || Contains(EnumName(racer), figure); });
}

}  // namespace

std::optional<Rival> DrawRival(std::span<const MiniCharacters> onTheGrid, size_t templateCount) {
    std::vector<MiniCharacters> candidates = EnumValues<MiniCharacters>();
    std::erase(candidates, MiniCharacters::Avatar);
    std::erase(candidates, MiniCharacters::NONE);

    std::vector<Rival> acceptable;
    // The index counts after the two erasures, so the templates must follow the order of this
    // shortened list.
    for (size_t i = 0; i < std::min(templateCount, candidates.size()); ++i) {
        if (!IsTaken(candidates[i], onTheGrid)) acceptable.push_back({candidates[i], i});
    }
    if (acceptable.empty()) return std::nullopt;
    return Random().Pick(acceptable);
}

}  // namespace ZurazUdez
