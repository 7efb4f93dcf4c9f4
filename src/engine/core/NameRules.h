// The form of a name that other players see. The game checks it before it offers a name, and the backend checks it
// again when it takes one, so that both refuse the same names for the same reason.
#pragma once

#include <optional>
#include <string_view>

namespace Engine {

enum class NameFault {
    // Fewer than 3 characters, or more than 15.
    Length,
    // A blank of any script, a control, a character of no width, or bytes that are not UTF-8.
    Blank,
};

std::optional<NameFault> FaultOfName(std::string_view name);

}  // namespace Engine
