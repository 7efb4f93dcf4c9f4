// Every text that the player reads, by key and sheet, in the current language.
// The texts are written in Resources/Texts and baked into "LocalizationData".
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/Vocabulary.h"
#include "engine/scene/Signal.h"

namespace Framework {

// The member names are the language codes.
enum class ELanguages { ES, EN, PT };

namespace Localization {

// Empty when the sheet, the language or the key is missing: there is no fallback language.
const std::string& GetLocalizedString(std::string_view key, std::string_view sheet);

// With "{0}", "{1}" and so on filled in.
template <class... Args>
std::string Format(std::string_view key, std::string_view sheet, const Args&... args) {
    return fmt::format(fmt::runtime(GetLocalizedString(key, sheet)), args...);
}

bool HasKey(std::string_view key, std::string_view sheet);
std::vector<std::string> GetSheetKeys(std::string_view sheet);
std::vector<std::string> GetSheets();
// Logs the sheet's language codes.
void DumpSheetKeys(std::string_view sheet);

// "ES" at first. Storing the choice is the caller's business.
const std::string& CurrentLanguage();
void SwitchLanguage(std::string_view languageCode);
Signal<>& OnLanguageChanged();
// Raised with the key and the sheet of a look-up that found nothing, for the driver to report.
Signal<std::string_view, std::string_view>& OnMissingText();

}  // namespace Localization

}  // namespace Framework
