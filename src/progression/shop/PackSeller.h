// What a card of the shop and a card of the news have in common: a button that sells one pack of coins or of cards for
// gems. It asks first, takes the gems, and hands the pack over in the same frame.
#pragma once

#include "engine/ui/controls/Button.h"
#include "progression/shop/StoreCatalogue.h"

namespace ZurazUdez {

class PurchaseConfirmation;

class PackSeller : public Component {
public:
    static void Describe(Schema<PackSeller>& schema);

    virtual void TransferPurchase();
    // Lets the button be pressed again.
    virtual void Reset() { purchaseButton->SetInteractable(true); }

    const ServerItemData& Pack() const { return pack; }

protected:
    // `shownName` stands in the question and in the usage events.
    void Sell(ServerItemData item, std::string shownName, PurchaseConfirmation& window);
    virtual std::string Question() const;
    static void CountPurchase();

    Ref<Button> purchaseButton;

private:
    void Ask();
    void ReportPurchase() const;
    void ProcessPurchase() const;

    ServerItemData pack;
    std::string packName;
    Ref<PurchaseConfirmation> confirmWindow;
};

}  // namespace ZurazUdez
