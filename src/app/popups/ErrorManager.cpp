/*
 * Shows the error popup and decides what its okay button does. TriggerError fills the popup, opens
 * it and wires the button to CloseLoad; SendToStore may then swap that handler for one that opens
 * the shop first. Both paths end in CloseLoad, which reads the flag that TriggerError stored.
 */
#include "app/popups/ErrorManager.h"

#include "app/analytics/AnalyticsManager.h"
#include "app/menu/BackStack.h"
#include "framework/events/EventManager.h"
#include "progression/shop/StoreView.h"

namespace ZurazUdez {

const Registered<ErrorManager> registered;

void ErrorManager::Describe(Schema<ErrorManager>& schema) {
    schema.Required("root", &ErrorManager::root)
        .Required("errorDescription", &ErrorManager::errorDescription)
        .Required("okayButton", &ErrorManager::okayButton)
        .Field("storeView", &ErrorManager::storeView)
        .Method("CloseLoad", &ErrorManager::CloseLoad);
}

void ErrorManager::TriggerError(const std::string& error, bool back) {
    AnalyticsManager::ReportAnalyticsEvent_General(EAnalyticsEvent_General::Errors_Network, {{"count", 1}});
    errorDescription->SetText(error);
    root->SetActive(true);
    shouldbackstack = back;
    // Drops the handler of the previous error, which may still be the one from SendToStore, so
    // that a click runs one action.
    okayButton->onClick.Clear();
    okayButton->onClick.Add(this, &ErrorManager::CloseLoad);
}

void ErrorManager::SendToStore(CurrencyType currency) {
    okayButton->onClick.Clear();
    okayButton->onClick.Add(this, [this, currency] {
        OpenStore(currency);
        CloseLoad();
    });
}

void ErrorManager::OpenStore(CurrencyType currency) {
    // Without a store view, or for TicketWSC, the click only closes the popup.
    if (!storeView || currency == CurrencyType::TicketWSC) return;
    storeView->LoadStoreView(
        static_cast<int>(currency == CurrencyType::Coins ? EStoreItem::coinPack : EStoreItem::hardCurrencyPack));
}

void ErrorManager::CloseLoad() {
    root->SetActive(false);
    EventManager::TriggerEvent(EZurazUdezEvent::LoadingSection, false);
    EventManager::TriggerEvent(EZurazUdezEvent::LoadingScreen, false);
    if (shouldbackstack) BackStack::DoAndPop();
}

}  // namespace ZurazUdez
