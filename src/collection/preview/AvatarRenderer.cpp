/*
 * Adds a loading pose to the preview stage: two figures that take the place of the character and
 * the kart, with a camera shot of their own. Which shot applies is read from whether the figures
 * are active, so no separate flag has to be kept in step.
 */
#include "collection/preview/AvatarRenderer.h"

#include "engine/ui/RawImage.h"

namespace ZurazUdez {
namespace {

const Registered<AvatarRenderer> registered;

constexpr float kGameplayYaw = 70;

}  // namespace

void AvatarRenderer::Describe(Schema<AvatarRenderer>& schema) {
    schema.Inherit<PreviewStage>()
        .Field("isTrackScene", &AvatarRenderer::isTrackScene)
        .Required("zurazUdezLoadingGO", &AvatarRenderer::zurazUdezLoadingGO)
        .Field("pimboRawImage", &AvatarRenderer::pimboRawImage)
        .Field("loadingShot", &AvatarRenderer::loadingShot);
}

void AvatarRenderer::OnCreate() {
    MonoSingleton::OnCreate();
    // A track scene skips stocking the stage and goes straight to the loading pose.
    if (!isTrackScene) return StockStage();
    SetLoadingSetup(false);
    SetTargetRawImage(pimboRawImage, true);
}

void AvatarRenderer::SetLoadingSetup(bool isGameplayScene) {
    ChangeDisplayCharacter(kNone);
    ChangeDisplayKart(kNone);
    for (const Ref<SceneObject>& figure : zurazUdezLoadingGO) {
        if (isGameplayScene) figure->Pose().SetLocalEulerAngles({0, kGameplayYaw, 0});
        figure->SetActive(true);
    }
}

void AvatarRenderer::ClearStage() {
    for (const Ref<SceneObject>& figure : zurazUdezLoadingGO) figure->SetActive(false);
}

const PreviewStage::Shot& AvatarRenderer::CurrentShot() const {
    // SetLoadingSetup and ClearStage switch both figures together, so the first one speaks for
    // both.
    return zurazUdezLoadingGO.front()->IsActiveSelf() ? loadingShot : PreviewStage::CurrentShot();
}

}  // namespace ZurazUdez
