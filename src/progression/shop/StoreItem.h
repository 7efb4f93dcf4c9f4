// One card of the shop: a pack with its price and its deal, or the coins that an advert pays every five hours.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/shop/PackSeller.h"

namespace ZurazUdez {

class StoreItem : public PackSeller {
public:
    static void Describe(Schema<StoreItem>& schema);

    void SetData(const ServerItemData& item, PurchaseConfirmation& window);
    void TransferPurchase() override;
    void Reset() override;
    // Turns the button into the countdown to the next advert.
    void StartTimingProcess();

private:
    std::string Question() const override;

    void ToggleDealIcon();
    void SetDealInfo();
    void SetTypeBorder();
    void SetPrice();
    void ShowTimeLeft();

    Ref<Text> itemName, itemDescription, itemPrice, dealText, discountText, wholePriceText;
    Ref<Image> itemImage;
    Ref<SceneObject> dealTag, discountObject, hardCurrencyPriceIMG, adIcon;
    Color cardPackColor, themedPackColor, coinPackColor;
};

}  // namespace ZurazUdez
