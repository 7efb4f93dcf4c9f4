// The places on a kart's model where things are attached: its wheels, its driver, its stickers and its drift smoke.
#pragma once

#include "collection/cards/Roster.h"
#include "collection/kart/KartCustomization.h"
#include "engine/scene/Component.h"

namespace Engine {
class Decal;
}

namespace ZurazUdez {

class KartReferences : public Component {
public:
    static void Describe(Schema<KartReferences>& schema);

    // Replaces the wheels; `miniTires` is a MiniTires value.
    void SetupWheels(int miniTires, bool locked);

    // The front decal for a value that is no side.
    Decal& DecalOf(StickerPosition side) const;
    // Nothing hides that side's decal.
    void ShowSticker(StickerPosition side, std::optional<ESticker> sticker) const;

    // A pivot's name says "Front" or "Back", "_R" on the right, and "Dummy" when it takes no wheel. Its z is its axle.
    std::vector<Ref<Transform>> tires;
    Vec3 scaleOfFrontTires{1}, scaleOfBackTires{1};
    Vec3 offsetOfFrontTires, offsetOfBackTires;
    // Whether `shouldFlip` says which pivots are on the right, instead of their names.
    bool overrideFlip = false;
    std::vector<bool> shouldFlip;
    Ref<Transform> seatPivot;
    Ref<Decal> frontDecal, backDecal, leftDoorDecal, rightDoorDecal;
    Ref<Transform> leftDriftPivot, rightDriftPivot;

private:
    void OnCreate() override;

    // For a kart that nobody fits with wheels: a rival's, or one on show.
    std::optional<MiniTires> authoredTires;
};

}  // namespace ZurazUdez
