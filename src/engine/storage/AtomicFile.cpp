/*
 * Replaces a file by writing a temporary one beside it and renaming that over the old name. The
 * helpers for writing, syncing and renaming ask StorageFaults first and count a yes as a failure
 * of the call. SetFileAside is separate: it moves a file to a free name and leaves its contents
 * alone.
 */
#include "engine/storage/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/storage/FileDescriptor.h"
#include "engine/storage/StorageFaults.h"

namespace Engine {
namespace {

bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        if (StorageFaults::ShouldFail()) return false;
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        // A signal may interrupt the call, and a write may take only part of the bytes; either way
        // the loop goes on with what remains.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

bool Sync(const FileDescriptor& file) {
    return !StorageFaults::ShouldFail() && fsync(file.Number()) == 0;
}

bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return !StorageFaults::ShouldFail() && std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    // One that a crash left behind may have any mode, or be a link.
    unlink(temporary.c_str());

    // O_EXCL refuses a name that exists, so the bytes go into a new file with the mode given at
    // creation.
    FileDescriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL);
    // The order matters: the contents are synced before the rename, or a power cut could leave the
    // real name on an incomplete file. The first failure skips the rest, so the old file stays.
    if (!file || !WriteAll(file, bytes) || !Sync(file) || !file.Close() || !Rename(temporary, path)) {
        // Logged before the unlink, which could overwrite errno.
        Log::Error("Could not write {}: {}", path.string(), std::strerror(errno));
        unlink(temporary.c_str());
        return false;
    }
    // Makes the rename last. Should this fail, a power cut can bring the old file back, but whole.
    if (const FileDescriptor folder(path.parent_path(), O_RDONLY | O_DIRECTORY); folder) Sync(folder);
    return true;
}

bool SetFileAside(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path aside;
    int number = 1;
    do {
        // With damaged-1 taken, the next try is damaged-2. If the check itself fails, exists
        // returns false, the loop ends and the rename decides the outcome.
        aside = fmt::format("{}.damaged-{}", path.string(), number++);
    } while (std::filesystem::exists(aside, error));

    std::filesystem::rename(path, aside, error);
    if (error) {
        Log::Error("Could not set {} aside: {}", path.string(), error.message());
        return false;
    }
    Log::Warning("{} is damaged and was set aside as {}", path.string(), aside.filename().string());
    return true;
}

}  // namespace Engine
