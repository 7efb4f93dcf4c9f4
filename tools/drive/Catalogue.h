// Compares what the server sells and schedules with what the game knows, both ways.
#pragma once

namespace ZurazUdez::Drive {

// Each difference is logged as an error.
void CheckCatalogue();

}  // namespace ZurazUdez::Drive
