// Where the player stands in the login calendar, as the save keeps it.
#pragma once

#include <string>
#include "engine/storage/nrbf/NullableString.h"

namespace ZurazUdez {

struct LastLoginData {
    // When the calendar last advanced, as DateTime::ToString writes it.
    Engine::NullableString lastLoginDate;
    // The name of the calendar's first day.
    Engine::NullableString firstDayOfWeek;
    // The day reached, 1 to 14.
    int daysInARow = 0;
};

}  // namespace ZurazUdez
