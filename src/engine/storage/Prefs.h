// The running game's preferences. They are read from the data folder on first use, and written within half a second of
// a change and when the run ends.
#pragma once

#include "engine/storage/Preferences.h"

namespace Engine {

Preferences& Prefs();

}  // namespace Engine
