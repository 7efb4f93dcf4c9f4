// A tile in the avatar's or the kart's editor: a picture, and a price for as long as the item is not the player's.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ZurazUdez {

class ItemButton : public Component {
public:
    static void Describe(Schema<ItemButton>& schema);

    // Nothing once it is bought.
    int GetPrice() const { return bought ? 0 : price; }
    bool HasBeenBought() const { return bought; }
    void Highlight(bool isChosen) { hightlightObject->SetActive(isChosen); }

    Ref<Image> icon;

protected:
    void Show(std::shared_ptr<const Sprite> picture, int coins, bool isOwned);
    void OnEnable() override;
    void OnDisable() override;

private:
    // Red while the player has too few coins.
    void CheckPrices();

    Ref<Text> priceText;
    Ref<SceneObject> lockedObject, hightlightObject;
    int price = 0;
    bool bought = true;
};

// Copies the template as "<its name>_<number>".
template <std::derived_from<ItemButton> Tile>
Tile& AddItemButton(const Tile& original, SceneObject& parent, int number) {
    SceneObject& copy = Instantiate(original.Object(), &parent);
    copy.SetName(fmt::format("{}_{}", original.Object().Name(), number));
    return copy.RequireComponent<Tile>();
}

}  // namespace ZurazUdez
