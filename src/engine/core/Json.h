// JSON documents whose members keep the order in which they were added or read.
#pragma once

#include <nlohmann/json.hpp>

namespace Engine {

using Json = nlohmann::ordered_json;

}  // namespace Engine
