// Between UTF-8 and single characters.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

// A malformed sequence reads as one question mark.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace Engine
