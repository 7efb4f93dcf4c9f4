#include "app/account/UserName.h"

#include <algorithm>

#include "app/backend/BackendAnswer.h"
#include "engine/core/NameRules.h"
#include "engine/core/Strings.h"

namespace ZurazUdez {

std::optional<std::string_view> UserNameProblem(std::string_view entry) {
    const std::optional<Engine::NameFault> fault = Engine::FaultOfName(entry);
    if (!fault) return std::nullopt;
    // A blank of another script, or a character of no width, looks like a space or like nothing to the player.
    return *fault == Engine::NameFault::Length ? "USERNAME_ERROR_CHARACTERLIMIT" : "USERNAME_ERROR_SPACES";
}

std::optional<std::string> FindListedWord(std::string_view name, const Engine::Json& words) {
    std::optional<std::string> found;
    for (const Engine::Json& entry : words) {
        std::string word = JsonText(JsonAt(entry, {"word"}));
        if (!word.empty() && Engine::Contains(name, word)) found = std::move(word);
    }
    return found;
}

}  // namespace ZurazUdez
