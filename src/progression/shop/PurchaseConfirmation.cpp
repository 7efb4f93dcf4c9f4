/*
 * Puts one question at a time to the player and passes the answer to the card that asked, with
 * Close as the way out for both answers.
 */
#include "progression/shop/PurchaseConfirmation.h"

#include "progression/shop/StoreShelves.h"

namespace ZurazUdez {

const Registered<PurchaseConfirmation> registered;

void PurchaseConfirmation::Describe(Schema<PurchaseConfirmation>& schema) {
    schema.Required("confirmText", &PurchaseConfirmation::confirmText)
        .Required("picture", &PurchaseConfirmation::picture)
        .Method("Confirm", &PurchaseConfirmation::Confirm)
        .Method("Cancel", &PurchaseConfirmation::Cancel);
}

void PurchaseConfirmation::ShowConfirmationWindow(std::string_view text, PackSeller& card) {
    // A question still open counts as refused, which turns that card's button on again before
    // `asker` is replaced.
    Cancel();
    asker = &card;
    confirmText->SetText(text);
    picture->SetSprite(PictureOf(card.Pack()));
    Object().SetActive(true);
}

void PurchaseConfirmation::Confirm() {
    // Close empties `asker` before the purchase starts, so a second press finds null.
    if (PackSeller* card = Close()) card->TransferPurchase();
}

void PurchaseConfirmation::Cancel() {
    if (PackSeller* card = Close()) card->Reset();
}

PackSeller* PurchaseConfirmation::Close() {
    Object().SetActive(false);
    return std::exchange(asker, nullptr);
}

}  // namespace ZurazUdez
