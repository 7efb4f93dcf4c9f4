// A way for tests to make the storage layer fail as a full or failing disk does, or to end the process as a power cut
// would, at one chosen write, fsync or rename of a file. Nothing in the game arms it; the driver does on request.
#pragma once

#include <cerrno>
#include <optional>
#include <string_view>

namespace Engine::StorageFaults {

struct Plan {
    // Calls are numbered from 1 in the order they are made, writes, fsyncs and renames together. 0 is none.
    int failAt = 0;
    // What the failed call answers in errno: ENOSPC or EIO.
    int error = ENOSPC;
    // That call and every one after it fail, rather than that one alone.
    bool forGood = false;
    // The process ends by SIGKILL just before making this call.
    int killAt = 0;
};

// Starts counting the calls again from 0.
void Arm(Plan plan);
void Disarm();
int CallsCounted();

// "N:ENOSPC", "N:EIO", each optionally followed by ":always"; nothing when the text is none of those.
std::optional<Plan> ParseFailure(std::string_view text);

// For the storage layer, before each write, fsync or rename: true when the call must not be made, with errno set to
// what it is to answer.
bool ShouldFail();

}  // namespace Engine::StorageFaults
