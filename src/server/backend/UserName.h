// The rule for the names that other players see on the leaderboards.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace Server {

// The name in lower case, if it is 3 to 15 characters of UTF-8, none blank or invisible, and holds no banned word.
std::optional<std::string> AcceptUserName(std::string_view entry, std::span<const std::string> bannedWords);

}  // namespace Server
