// The baked form of the texts: by sheet, then language code, then key.
#pragma once

#include "framework/containers/SerializableDictionary.h"

namespace Framework::Localization {

inline constexpr std::string_view kDataName = "LocalizationData";
inline constexpr std::string_view kDataFileExtension = ".txt";

using Texts = SerializableDictionary<std::string, std::string>;
using Languages = SerializableDictionary<std::string, Texts>;
using LocalizationData = SerializableDictionary<std::string, Languages>;

}  // namespace Framework::Localization
