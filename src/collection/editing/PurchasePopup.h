// Asks whether to buy an editor's item for coins. It closes with either answer.
#pragma once

#include <functional>

#include "collection/editing/ItemButton.h"

namespace ZurazUdez {

class PurchasePopup : public Component {
public:
    static void Describe(Schema<PurchasePopup>& schema);

    // `onPaid` runs once the wallet has paid, under `paymentReason`. A refusal is the wallet's to announce.
    void ShowConfirmationPopup(const ItemButton& item, std::string_view name, std::function<void()> onPaid);
    void HideConfirmationPopup() { Object().SetActive(false); }

private:
    void Buy();

    // It gets a copy of the tile's picture.
    Ref<SceneObject> confirmationItem;
    Ref<Text> confirmationName, confirmationPrice;
    std::string paymentReason;

    int price = 0;
    std::function<void()> processPurchase;
};

}  // namespace ZurazUdez
