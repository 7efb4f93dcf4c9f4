// One slot of the avatar that the player dresses, such as the hat: its items, the colours that it offers, and the
// choice that is now made. It is a shared asset, so every avatar reads and writes the same choice.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/content/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Signal.h"

namespace Framework::inline Avatar {

// One item of a slot.
struct Feature {
    static void Describe(Schema<Feature>& schema);

    // Not on sale while there is no word from the server.
    bool locked = false;
    // `displayName` is a key of the sheet "AVATAR", and `featureId` the item's code in price lists.
    std::string displayName, featureId, description, featureType;
    // In coins.
    int price = 0;
    // The icon takes the feature's colour. The mask, if any, is the part of it that must not, and is laid over it.
    std::shared_ptr<const Sprite> icon, iconMask;
};

class AvatarSkinFeature : public Referable {
public:
    static constexpr int kOff = -1;

    static void Describe(Schema<AvatarSkinFeature>& schema);

    // Makes it follow the colour of `colorLink`.
    void Init();

    int VariationIndex() const { return _vartiationIndex; }
    void SetVariationIndex(int index);
    Color GetColor() const { return _color; }
    void SetColor(Color color);

    // Where a slot can be empty, the first of its items stands for that.
    int ItemIndexOf(int variationIndex) const { return variationIndex + allowToggleOff; }
    int VariationIndexOf(int itemIndex) const { return itemIndex - allowToggleOff; }

    // What the editor's tab is called, and the driver that shows it on a body.
    std::string name, slotName;
    bool allowSetColor = true, allowSetVariation = true, allowToggleOff = false;
    std::vector<Feature> items;

    // The colour picker's ranges; hues are in degrees.
    int hueMin = 0, hueMax = 360, hueSteps = 12;
    float saturationMin = 0, saturationMax = 1, valueMin = 0, valueMax = 1;
    int saturationValueSteps = 6;
    std::vector<int> hueAdjustmemts;
    bool hasGrayscale = false;
    float grayMin = 0, grayMax = 1;

    float alphaValue = 1;
    std::shared_ptr<AvatarSkinFeature> colorLink;
    Signal<int> OnVariationIndexChange;
    Signal<Color> OnColorChange;

private:
    int _vartiationIndex = 0;
    Color _color = Color::Clear();
};

}  // namespace Framework::inline Avatar
