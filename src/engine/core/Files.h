// Where the programs find their content, and reading a file whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// Both lie beside the program's own folder, in the build tree as when installed.
std::filesystem::path ResourcesFolder();
std::filesystem::path BakedFolder();

std::optional<std::string> ReadFile(const std::filesystem::path& path);

// A new, empty folder that is removed with everything in it when this value goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace Engine
