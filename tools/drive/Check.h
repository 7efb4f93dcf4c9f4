// Loads all content, and looks for what loading alone cannot see. Each fault is logged as an error.
#pragma once

#include "drive/Driver.h"
#include "engine/core/Json.h"

namespace ZurazUdez::Drive {

// Gives how many there are of each kind of thing.
Json CheckContent();

}  // namespace ZurazUdez::Drive
