/*
 * Locates the content folders from the running program's own path, reads files whole, and ties a
 * scratch folder's life to an object.
 */
#include "engine/core/Files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Engine {
namespace {

std::filesystem::path ShareFolder() {
    // A program at /opt/x/bin/game gives /opt/x/share/zuraz, whatever the working directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "zuraz";
}

}  // namespace

std::filesystem::path ResourcesFolder() {
    return ShareFolder() / "Resources";
}

std::filesystem::path BakedFolder() {
    return ShareFolder() / "Baked";
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    if (!file || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // Copying an empty file sets the fail bit of `bytes`, not of `file`, so it yields an empty
    // string rather than nothing.
    if (file.bad()) return std::nullopt;
    return std::move(bytes).str();
}

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "zuraz-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "No temporary folder");
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Engine
