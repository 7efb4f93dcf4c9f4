/*
 * Decides whether a player may take a name, and gives back the form of it to store.
 */
#include "server/backend/UserName.h"

#include <algorithm>

#include "engine/core/NameRules.h"
#include "engine/core/Strings.h"

namespace Server {

std::optional<std::string> AcceptUserName(std::string_view entry, std::span<const std::string> bannedWords) {
    if (Engine::FaultOfName(entry)) return std::nullopt;
    // Lowered before the search, because the catalogue holds banned words in lower case only. A
    // word counts anywhere in the name: "foo" refuses "MyFoot".
    std::string name = Engine::ToLower(entry);
    const auto isInName = [&](const std::string& word) { return Engine::Contains(name, word); };
    if (std::ranges::any_of(bannedWords, isInName)) return std::nullopt;
    return name;
}

}  // namespace Server
