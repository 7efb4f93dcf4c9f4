/*
 * Fills one shop card and runs its two ways of paying. A gem pack follows PackSeller's course,
 * while the advert pack hands its coins and itself to AdsManager when the question is confirmed.
 * The advert pack's button is either a countdown or an offer to watch: StartTimingProcess begins
 * the countdown, ShowTimeLeft refreshes it, and Reset ends it.
 */
#include "progression/shop/StoreItem.h"

#include "app/ads/AdsManager.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/timers/CountdownText.h"
#include "app/timers/TimersManager.h"
#include "framework/localization/Localization.h"
#include "progression/shop/StoreShelves.h"

namespace ZurazUdez {

const Registered<StoreItem> registered;

void StoreItem::Describe(Schema<StoreItem>& schema) {
    schema.Inherit<PackSeller>();
    // ShowTimeLeft is listed as a method because CallRepeating and CancelCall name it by this
    // string; the names must stay the same.
    schema.Required("itemName", &StoreItem::itemName)
        .Required("itemDescription", &StoreItem::itemDescription)
        .Required("itemImage", &StoreItem::itemImage)
        .Required("itemPrice", &StoreItem::itemPrice)
        .Required("dealTag", &StoreItem::dealTag)
        .Required("dealText", &StoreItem::dealText)
        .Required("discountObject", &StoreItem::discountObject)
        .Required("discountText", &StoreItem::discountText)
        .Required("wholePriceText", &StoreItem::wholePriceText)
        .Required("hardCurrencyPriceIMG", &StoreItem::hardCurrencyPriceIMG)
        .Required("adIcon", &StoreItem::adIcon)
        .Required("cardPackColor", &StoreItem::cardPackColor)
        .Required("themedPackColor", &StoreItem::themedPackColor)
        .Required("coinPackColor", &StoreItem::coinPackColor)
        .Method("ShowTimeLeft", &StoreItem::ShowTimeLeft);
}

void StoreItem::SetData(const ServerItemData& item, PurchaseConfirmation& window) {
    Object().SetName(item.shortCode);
    // Comes before the helpers below, which read the item back through Pack().
    Sell(item, NameOf(item), window);
    itemName->SetText(NameOf(item));
    itemDescription->SetText(DescriptionOf(item));
    itemImage->SetSprite(PictureOf(item));
    ToggleDealIcon();
    SetDealInfo();
    SetTypeBorder();
    SetPrice();
}

void StoreItem::ToggleDealIcon() {
    const ServerItemData& item = Pack();
    // With both flags set, the discount decides: best value and popular at 0 percent reads as
    // popular, at 10 percent as best offer. Best value alone is a best offer.
    const bool isBestOffer = item.bestValue && (!item.popular || item.discount > 0);
    dealTag->SetActive(item.bestValue || item.popular);
    dealText->SetText(Localization::GetLocalizedString(isBestOffer ? "STORE_BESTOFFER" : "STORE_POPULAR", "STORE"));
}

void StoreItem::SetDealInfo() {
    const ServerItemData& item = Pack();
    discountObject->SetActive(item.discount > 0);
    discountText->SetText(Localization::Format("STORE_DISCOUNT", "STORE", item.discount));
    wholePriceText->Object().SetActive(item.discount > 0);
    wholePriceText->SetNumber(WholePrice(item.price, item.discount));
}

void StoreItem::SetTypeBorder() {
    const bool isThemed = ThemeOfPack(Pack().shortCode) != CharacterType::NONE;
    // The type is tested before the theme, so a coin pack keeps its colour whatever its code.
    RequireComponent<Image>().SetColor(Pack().type == EStoreItem::coinPack ? coinPackColor
                                       : isThemed                          ? themedPackColor
                                                                           : cardPackColor);
}

void StoreItem::SetPrice() {
    const bool isForAd = Pack().IsForAd();
    adIcon->SetActive(isForAd);
    hardCurrencyPriceIMG->SetActive(!isForAd);
    // Looked up for gem packs too, so the component belongs on every card, switched off where no
    // advert pays.
    RequireComponent<AdsManager>().SetEnabled(isForAd);
    isForAd ? StartTimingProcess() : itemPrice->SetNumber(Pack().price);
}

std::string StoreItem::Question() const {
    return Pack().IsForAd() ? Localization::Format("ADS_COINSSTORE", "ADS", Pack().quantity) : PackSeller::Question();
}

// An advert pack costs no gems and is not reset here: the button that Ask turned off stays off
// until Reset is called, directly or at the end of a countdown.
void StoreItem::TransferPurchase() {
    if (!Pack().IsForAd()) return PackSeller::TransferPurchase();
    CountPurchase();
    AdsManager& ads = RequireComponent<AdsManager>();
    // The amount and the card are both set before OnUnityAdsReady is called.
    ads.coinsPerAd = Pack().quantity;
    ads.SetStoreItem(*this);
    ads.OnUnityAdsReady("StoreAdCoins");
    AnalyticsManager::ReportAnalyticsEvent_Store(EAnalyticsEvent_Store::ST_FreeCoins,
                                                 {{"count", 1}, {"coins", Pack().quantity}});
}

void StoreItem::Reset() {
    PackSeller::Reset();
    // Without this a running countdown would write over the text set below.
    CancelCall("ShowTimeLeft");
    if (Pack().IsForAd()) itemPrice->SetText(Localization::GetLocalizedString("STORE_WATCHAD", "STORE"));
}

void StoreItem::StartTimingProcess() {
    purchaseButton->SetInteractable(false);
    // Drops a repeat from an earlier start, so that two never run side by side.
    CancelCall("ShowTimeLeft");
    CallRepeating("ShowTimeLeft", 1, 1);
    // Shows the time without waiting for the first repeat. It comes after the scheduling because
    // with no time left it calls Reset, which must find the repeat in order to cancel it.
    ShowTimeLeft();
}

void StoreItem::ShowTimeLeft() {
    const float secondsLeft = TimersManager::Instance()->GetTimeRemaining(AdsManager::kStoreAdTimer, 0);
    if (secondsLeft <= 0) return Reset();
    // Fractions are cut off: 59.9 seconds show as 59, and the last part of a second as 0 with the
    // button still off.
    itemPrice->SetText(CountdownText(std::chrono::seconds(static_cast<int64_t>(secondsLeft))));
}

}  // namespace ZurazUdez
