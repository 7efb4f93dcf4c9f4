// One item of the avatar in its editor.
#pragma once

#include "app/save/SaveGame.h"
#include "collection/avatar/AvatarSkinFeature.h"
#include "collection/editing/ItemButton.h"

namespace ZurazUdez {

// Ties an item button to one variation of a feature, which its owner reads back by index. Until
// SetInfo runs, that index is 0.
class CustomizationButton : public ItemButton {
public:
    static void Describe(Schema<CustomizationButton>& schema);

    void SetInfo(const Feature& item, int variationIndex, const ItemStoreData& terms, bool isOwned);

    int GetVariation() const { return variation; }
    // Buying ends the promotion here, while the stored flag stays as given.
    bool Featured() const { return featured && !HasBeenBought(); }

private:
    Ref<SceneObject> featuredObject;
    Ref<Image> iconMask;
    int variation = 0;
    bool featured = false;
};

}  // namespace ZurazUdez
