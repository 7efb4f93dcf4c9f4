// The files that tests read, found from where the program is, as the game finds its resources, so that a test passes
// from any working folder.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/Files.h"

inline std::filesystem::path Fixture(std::string_view name) {
    return std::filesystem::canonical(Engine::ResourcesFolder()).parent_path() / "tests" / "fixtures" / name;
}
