/*
 * Shows both balances as they stand in the save, once at the start and again on each
 * UpdateCurrencyDisplays.
 */
#include "app/wallet/HUDView.h"

#include "app/save/DataManager.h"
#include "framework/events/EventManager.h"

namespace ZurazUdez {

const Registered<HUDView> registered;

void HUDView::Describe(Schema<HUDView>& schema) {
    schema.Required("coinsText", &HUDView::coinsText).Required("hardCurrencyText", &HUDView::hardCurrencyText);
}

void HUDView::OnStart() {
    EventManager::StartListening(EZurazUdezEvent::UpdateCurrencyDisplays, this, &HUDView::ReloadCurrencies);
    // The event comes only with a change, so the first values are fetched here.
    ReloadCurrencies();
}

void HUDView::OnDestroy() {
    // Ends what OnStart began; otherwise the event would still call a destroyed view.
    EventManager::StopListening(EZurazUdezEvent::UpdateCurrencyDisplays, this, &HUDView::ReloadCurrencies);
}

void HUDView::ReloadCurrencies() {
    coinsText->SetText(std::to_string(DataManager::LocalData().coins));
    hardCurrencyText->SetText(std::to_string(DataManager::LocalData().gems));
}

}  // namespace ZurazUdez
