/*
 * Looks up the localised text and sets it before the popup is shown, so that the popup does not
 * open with the previous message.
 */
#include "app/popups/InfoManager.h"

#include "framework/localization/Localization.h"

namespace ZurazUdez {

const Registered<InfoManager> registered;

void InfoManager::Describe(Schema<InfoManager>& schema) {
    schema.Required("root", &InfoManager::root).Required("infoDescription", &InfoManager::infoDescription);
}

void InfoManager::TriggerInfoPopup(std::string_view key, std::string_view sheet) {
    infoDescription->SetText(Localization::GetLocalizedString(key, sheet));
    root->SetActive(true);
}

}  // namespace ZurazUdez
