/*
 * Fills the button from an item and its store terms.
 */
#include "collection/avatar/editor/CustomizationButton.h"

namespace ZurazUdez {

const Registered<CustomizationButton> registered;

void CustomizationButton::Describe(Schema<CustomizationButton>& schema) {
    schema.Inherit<ItemButton>().Required("featuredObject", &CustomizationButton::featuredObject);
    schema.Required("iconMask", &CustomizationButton::iconMask);
}

void CustomizationButton::SetInfo(const Feature& item, int variationIndex, const ItemStoreData& terms, bool isOwned) {
    variation = variationIndex;
    featured = terms.promotion;
    Show(item.icon, terms.price, isOwned);
    iconMask->SetSprite(item.iconMask);
    // Without a mask sprite the image is switched off, not left on with nothing to draw.
    iconMask->SetEnabled(item.iconMask != nullptr);
    // A promoted item that has been bought shows no mark.
    featuredObject->SetActive(Featured());
}

}  // namespace ZurazUdez
