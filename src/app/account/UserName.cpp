#include "app/account/UserName.h"

#include <algorithm>

#include "app/backend/BackendAnswer.h"
#include "engine/core/Strings.h"

namespace ZurazUdez {

std::optional<std::string_view> UserNameProblem(std::string_view entry) {
    constexpr int kShortest = 3, kLongest = 15;
    const auto beginsALetter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    const auto letters = std::ranges::count_if(entry, beginsALetter);
    if (letters < kShortest || letters > kLongest) return "USERNAME_ERROR_CHARACTERLIMIT";
    if (Engine::Contains(entry, " ")) return "USERNAME_ERROR_SPACES";
    return std::nullopt;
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
