/*
 * Finds a text by sheet, then current language, then key; a miss at any of these steps gives a
 * null pointer that the public functions turn into an empty result. The language, the signals and
 * the parsed data share one State, and the data is read on first use and kept.
 */
#include "framework/localization/Localization.h"

#include "engine/content/Resources.h"
#include "framework/localization/LocalizationData.h"

namespace Framework::Localization {
namespace {

struct State {
    std::string currentLanguage = "ES";
    Signal<> onLanguageChanged;
    Signal<std::string_view, std::string_view> onMissingText;
    std::optional<LocalizationData> _localizationData;
};

const LocalizationData& Data() {
    auto& data = Shared<State>()._localizationData;
    if (!data) data = LocalizationData::FromJson(Resources::ReadBytes(kDataName, kDataFileExtension));
    return *data;
}

const Texts* FindTexts(std::string_view sheet) {
    const Languages* languages = Data().Find(sheet);
    return languages ? languages->Find(CurrentLanguage()) : nullptr;
}

const std::string* FindText(std::string_view key, std::string_view sheet) {
    const Texts* texts = FindTexts(sheet);
    return texts ? texts->Find(key) : nullptr;
}

// Serves sheets, languages and texts alike, as each level is a dictionary with string keys. Null
// gives an empty list.
template <class Dictionary>
std::vector<std::string> KeysOf(const Dictionary* dictionary) {
    std::vector<std::string> keys;
    if (!dictionary) return keys;
    for (const auto& [key, value] : *dictionary) keys.push_back(key);
    return keys;
}

}  // namespace

const std::string& GetLocalizedString(std::string_view key, std::string_view sheet) {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string kNoText;
    if (const std::string* text = FindText(key, sheet)) return *text;
    OnMissingText()(key, sheet);
    return kNoText;
}

// Raises no missing-text signal, unlike GetLocalizedString. A key whose text is empty still counts
// as present, since only the pointer is tested.
bool HasKey(std::string_view key, std::string_view sheet) {
    return FindText(key, sheet);
}

// Lists the keys of the current language only.
std::vector<std::string> GetSheetKeys(std::string_view sheet) {
    return KeysOf(FindTexts(sheet));
}

std::vector<std::string> GetSheets() {
    return KeysOf(&Data());
}

void DumpSheetKeys(std::string_view sheet) {
    for (const std::string& language : KeysOf(Data().Find(sheet))) Log::Info("{}", language);
}

const std::string& CurrentLanguage() {
    return Shared<State>().currentLanguage;
}

void SwitchLanguage(std::string_view languageCode) {
    // Stored before the signal, so that listeners which look their text up again already get the
    // new language. The code isn't checked: with an unknown one, every look-up misses.
    Shared<State>().currentLanguage = languageCode;
    OnLanguageChanged()();
}

Signal<>& OnLanguageChanged() {
    return Shared<State>().onLanguageChanged;
}

Signal<std::string_view, std::string_view>& OnMissingText() {
    return Shared<State>().onMissingText;
}

}  // namespace Framework::Localization
