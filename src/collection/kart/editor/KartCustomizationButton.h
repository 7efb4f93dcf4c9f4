// One sticker or drift skin in the kart's editor, or the choice of no sticker.
#pragma once

#include "collection/editing/ItemButton.h"
#include "collection/kart/editor/KartItems.h"

namespace ZurazUdez {

class KartCustomizationButton : public ItemButton {
public:
    static void Describe(Schema<KartCustomizationButton>& schema);

    // What costs nothing becomes the player's here.
    void SetInfo(KartItem shownItem, int coins);
    void SetupAsOffButton() { Show(offSprite, 0, true); }

    KartItem Item() const { return item; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateHighlight(int chosenIndex) { Highlight(chosenIndex == item.index); }

    std::shared_ptr<const Sprite> offSprite;
    KartItem item;
};

}  // namespace ZurazUdez
