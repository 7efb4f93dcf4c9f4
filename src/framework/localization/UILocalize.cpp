/*
 * Settles which sheet the key belongs to when content is loaded, then writes the label at start
 * and after each language change.
 */
#include "framework/localization/UILocalize.h"

#include "engine/ui/Text.h"

namespace Framework {

const Registered<UILocalize> registered;

void UILocalize::Describe(Schema<UILocalize>& schema) {
    schema.Required("key", &UILocalize::key)
        .Field("sheet", &UILocalize::sheet)
        .Field("upperCase", &UILocalize::upperCase)
        .AfterLoad(&UILocalize::CheckKey);
}

// Keeps the sheets that have the key in the current language. If only "Shop" of "Menu" and "Shop"
// has it, sheet becomes "Shop"; if both do, it throws and names them.
void UILocalize::CheckKey() {
    std::vector<std::string> sheets = sheet.empty() ? Localization::GetSheets() : std::vector{sheet};
    std::erase_if(sheets, [&](const std::string& candidate) { return !Localization::HasKey(key, candidate); });
    if (sheets.empty())
        throw ContentError(fmt::format("there is no text '{}' in {}", key, sheet.empty() ? "any sheet" : sheet));
    if (sheets.size() > 1)
        throw ContentError(fmt::format("'{}' needs a sheet: one of {}", key, fmt::join(sheets, ", ")));
    sheet = sheets.front();
}

void UILocalize::OnStart() {
    UpdateLabel();
    Localization::OnLanguageChanged().Add(this, &UILocalize::UpdateLabel);
}

void UILocalize::UpdateLabel() {
    // GetLocalizedString reports a missing key and gives an empty text, which blanks the label.
    const std::string& text = Localization::GetLocalizedString(key, sheet);
    RequireComponent<Text>().SetText(upperCase ? ToUpper(text) : text);
}

}  // namespace Framework
