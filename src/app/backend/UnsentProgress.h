// Whether the save holds progress that the backend has not acknowledged, and when the save last changed. Both live in
// the preferences, which are written before the save: a crash or a failed write in between leaves the progress counted
// as not acknowledged, which keeps it rather than losing it to an older copy from the backend.
#pragma once

#include <optional>
#include <string_view>

#include "engine/Vocabulary.h"
#include "engine/core/DateTime.h"

namespace ZurazUdez::UnsentProgress {

// The save is about to be written with a change.
void MarkChanged();
// The backend holds the save as it was last written.
void Acknowledge();

bool IsHeld();
// Whether the progress here that the backend has not acknowledged is newer than a copy that the backend stored at
// that time. A copy of unknown age counts as older: of the two, only this one would be lost.
bool IsNewerThan(std::optional<DateTime> stored);

// The backend's "yyyy-MM-ddTHH:mm:ss.ffffffZ", to the tick: the fraction tells apart changes within one second.
std::optional<DateTime> ParseStoredAt(std::string_view text);

}  // namespace ZurazUdez::UnsentProgress
