// Which of the packs' looks a purchase or a bundle has.
#pragma once

#include <string_view>

#include "collection/cards/Roster.h"

namespace ZurazUdez {

// By the shop's item code.
PackType PackLookOf(std::string_view itemID);
PackType PackLookOf(CardType kind);

}  // namespace ZurazUdez
