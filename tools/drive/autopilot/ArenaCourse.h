// Where a good player heads in an arena: for the item barrels, round what stands in the way, and never out of the ring.
#pragma once

namespace ZurazUdez {
class BaseKart;
}

namespace ZurazUdez::Drive {

// Degrees to the right of where the kart is heading.
float ArenaTurn(const BaseKart& kart, float arenaRadius);

}  // namespace ZurazUdez::Drive
