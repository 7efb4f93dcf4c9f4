// JSON documents whose members keep the order in which they were added or read.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace Engine {

using Json = nlohmann::ordered_json;

// For a text from outside: null when it is no JSON, or is nested so deeply that copying it could overflow the stack.
Json ParseJson(std::string_view text);

}  // namespace Engine
