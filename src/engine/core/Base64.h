// Bytes as text, in the standard alphabet and with padding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

std::string ToBase64(std::string_view bytes);
// Nothing unless the whole text is Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace Engine
