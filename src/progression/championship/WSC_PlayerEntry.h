// The player's entry in one week of the championship, as the save keeps it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/storage/nrbf/NullableString.h"

namespace ZurazUdez {

struct TicketWSC {
    // The week that the entry was made for.
    Engine::NullableString tournamentID;
    // Whether the weekend ticket is held.
    bool acquired = false;
};

struct WSC_Requirements {
    Engine::DayOfWeek day = Engine::DayOfWeek::Monday;
    // A weekday may also be bought.
    bool raced = false;
    // Seconds of a weekend race; weekdays keep 0.
    double time = 0;
};

struct WSC_PlayerEntry {
    TicketWSC ticket;
    // Always these seven, in this order.
    std::vector<WSC_Requirements> requirements = {
        {Engine::DayOfWeek::Monday},   {Engine::DayOfWeek::Tuesday}, {Engine::DayOfWeek::Wednesday},
        {Engine::DayOfWeek::Thursday}, {Engine::DayOfWeek::Friday},  {Engine::DayOfWeek::Saturday},
        {Engine::DayOfWeek::Sunday},
    };
};

}  // namespace ZurazUdez
