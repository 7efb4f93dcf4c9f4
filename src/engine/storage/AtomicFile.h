// Writing a file so that a full disk, a crash or a power cut leaves its old contents or its new ones, never a mixture,
// and keeping a damaged file out of the way without losing it.
#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

// Only its owner can read the file. A failure is logged as an error and leaves the old file as it was.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Renames the file to "<name>.damaged-<n>", with the first number that is free.
bool SetFileAside(const std::filesystem::path& path);

}  // namespace Engine
