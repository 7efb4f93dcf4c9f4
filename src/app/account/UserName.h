// The rules that a user name must pass before it is offered to the backend.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace ZurazUdez {

// The key of the text that says what is wrong with the entry's length or form.
std::optional<std::string_view> UserNameProblem(std::string_view entry);

// The last of the backend's listed words (objects with a "word") that the lower-case name holds anywhere.
std::optional<std::string> FindListedWord(std::string_view name, const Engine::Json& words);

}  // namespace ZurazUdez
