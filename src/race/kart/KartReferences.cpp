/*
 * Fits wheel models to a kart's tire pivots and puts stickers on its decals. Wheels come from the
 * catalogue and are rebuilt from scratch on each SetupWheels call, whether it comes from OnCreate
 * for an authored set or from outside. Stickers take the route from side to decal to sticker data,
 * and touch nothing but that one decal.
 */
#include "race/kart/KartReferences.h"

#include "collection/kart/KartStickerData.h"
#include "collection/kart/KartWheelsData.h"
#include "engine/render/effects/Decal.h"

namespace ZurazUdez {

namespace {
const Registered<KartReferences> registered;
}

void KartReferences::Describe(Schema<KartReferences>& schema) {
    using Kart = KartReferences;
    schema.Required("tires", &Kart::tires).Field("authoredTires", &Kart::authoredTires);
    schema.Field("scaleOfFrontTires", &Kart::scaleOfFrontTires).Field("scaleOfBackTires", &Kart::scaleOfBackTires);
    schema.Field("offsetOfFrontTires", &Kart::offsetOfFrontTires).Field("offsetOfBackTires", &Kart::offsetOfBackTires);
    schema.Field("overrideFlip", &Kart::overrideFlip).Field("shouldFlip", &Kart::shouldFlip);
    schema.Field("seatPivot", &Kart::seatPivot);
    schema.Field("frontDecal", &Kart::frontDecal).Field("backDecal", &Kart::backDecal);
    schema.Field("leftDoorDecal", &Kart::leftDoorDecal).Field("rightDoorDecal", &Kart::rightDoorDecal);
    schema.Field("leftDriftPivot", &Kart::leftDriftPivot).Field("rightDriftPivot", &Kart::rightDriftPivot);
}

void KartReferences::OnCreate() {
    if (authoredTires) SetupWheels(static_cast<int>(*authoredTires), false);
}

void KartReferences::SetupWheels(int miniTires, bool locked) {
    const KartWheelsData& catalogue = *KartWheelsData::Instance();
    const KartWheelsInfo& wheels = catalogue.GetWheelsMesh(static_cast<MiniTires>(miniTires));
    // Once wheels have been fitted, the authored set no longer counts, so a call that comes before
    // OnCreate is not overwritten by it.
    authoredTires.reset();
    for (size_t i = 0; i < tires.size(); ++i) {
        // The loop below ends only because DestroyNow takes the child off the pivot at once; a
        // deferred destroy would leave the list as it was.
        SceneObject& pivot = tires[i]->Object();
        while (!pivot.Children().empty()) DestroyNow(pivot.Children().back());
        // Tested after the clearing, so a dummy pivot loses its old children too.
        if (Contains(pivot.Name(), "Dummy")) continue;

        // The sign mirrors the wheel: with an offset of (0.1, 0, 0), a right pivot gets (-0.1, 0,
        // 0) and a yaw of -90 instead of 90. With `overrideFlip` set, `shouldFlip` needs an entry
        // for each pivot, because `at` throws past its end.
        const float side = (overrideFlip ? shouldFlip.at(i) : Contains(pivot.Name(), "_R")) ? -1 : 1;
        // "Front" wins if a name holds both words, and a name with neither gets a front wheel.
        const bool isBack = !Contains(pivot.Name(), "Front") && Contains(pivot.Name(), "Back");
        SceneObject& wheel = Instantiate(isBack ? *wheels.backWheel : *wheels.frontWheel, &pivot);
        wheel.Pose().SetLocal((isBack ? offsetOfBackTires : offsetOfFrontTires) * side, Euler(0, side * 90, 0),
                              isBack ? scaleOfBackTires : scaleOfFrontTires);
        // On the preview stage, that is the layer which its camera sees.
        wheel.SetLayer(Object().GetLayer());
        if (locked) wheel.RequireComponent<Renderer>().SetMaterial(catalogue.lockedMaterial);
    }
}

Decal& KartReferences::DecalOf(StickerPosition side) const {
    switch (side) {
        case StickerPosition::Left: return *leftDoorDecal;
        case StickerPosition::Back: return *backDecal;
        case StickerPosition::Right: return *rightDoorDecal;
        default: return *frontDecal;
    }
}

void KartReferences::ShowSticker(StickerPosition side, std::optional<ESticker> sticker) const {
    Decal& decal = DecalOf(side);
    decal.Object().SetActive(sticker.has_value());
    // A hidden decal keeps its former material and sprite, which the next sticker replaces.
    if (!sticker) return;
    const StickerInfo& info = KartStickerData::Instance()->GetStickerData(*sticker);
    decal.material = info.decalMat;
    decal.sprite = info.decalSprite;
    // Comes after both assignments, so that the rebuild works from the new sticker.
    decal.Rebuild();
}

}  // namespace ZurazUdez
