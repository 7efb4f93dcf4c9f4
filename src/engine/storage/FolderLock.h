// Keeps a second game out of a data folder for as long as this value lives.
// The system drops the lock when the process ends, so a crash never leaves the folder locked.
#pragma once

#include <filesystem>

#include "engine/storage/FileDescriptor.h"

namespace Engine {

class FolderLock {
public:
    // Creates the folder when it is missing. Throws std::runtime_error, with a line fit for the player, when the folder
    // is in use or cannot be written to.
    explicit FolderLock(const std::filesystem::path& folder);

private:
    FileDescriptor file;
};

}  // namespace Engine
