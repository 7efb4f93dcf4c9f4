/*
 * Opens a lock file in the folder and takes an exclusive lock on it, which lasts while the
 * descriptor stays open.
 */
#include "engine/storage/FolderLock.h"

#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>

namespace Engine {
namespace {

FileDescriptor OpenLockFile(const std::filesystem::path& folder) {
    std::error_code error;
    // A failure here does not throw yet. It is kept because, if the open fails too, it lies nearer
    // the cause than errno.
    std::filesystem::create_directories(folder, error);
    FileDescriptor file(folder / ".lock", O_RDWR | O_CREAT);
    if (!file) {
        const std::string reason = error ? error.message() : std::strerror(errno);
        throw std::runtime_error(fmt::format("The data folder {} cannot be used: {}", folder.string(), reason));
    }
    return file;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : file(OpenLockFile(folder)) {
    // LOCK_NB gives the answer at once; without it a second game would wait silently for the first
    // to end.
    if (flock(file.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("The game is already running on the data folder {}", folder.string()));
    }
}

}  // namespace Engine
