/*
 * Builds a kart's looks and handling from a ticket: the kart model goes under the kart, the driver
 * under the model's seat, and the fields that animation and repainting rely on are filled along
 * the way. Looks come first, then the team's stat points are turned into top speed, steering and
 * throttle. Stickers are put on by a routine of their own, since the model has to hold a pose for
 * them.
 */
#include "collection/avatar/PlayerAvatar.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "race/data/StatRangesData.h"
#include "race/data/TeamComponentData.h"
#include "race/flow/TrackData.h"
#include "race/kart/BaseKart.h"
#include "race/kart/KartAudio.h"
#include "race/kart/KartParticles.h"
#include "race/kart/KartReferences.h"

namespace ZurazUdez {
namespace {

// In real seconds: how long the model holds its rest pose for the stickers to be put on.
constexpr float kDecalPause = 0.1f;

// The arguments are taken by value because the routine goes on after its caller has returned.
Routine LoadDecals(Ref<KartReferences> references, Ref<Animator> animator, KartCustomizationMap customization) {
    animator->SetBool("decalPause", true);
    for (const StickerPosition side : EnumValues<StickerPosition>()) {
        if (const auto sticker = StickerOn(customization, side)) references->ShowSticker(side, sticker);
    }
    co_await RealSeconds(kDecalPause);
    animator->SetBool("decalPause", false);
}

}  // namespace

BaseKart::Models BaseKart::BuildFromTicket(const TrackData& ticket) {
    const Models models = DressFromTicket(ticket);
    SetStatPoints([&](EStat stat) {
        return TeamPoints(*ticket.characterSelection, *ticket.kartSelection, *ticket.tiresSelection, stat);
    });
    return models;
}

BaseKart::Models BaseKart::DressFromTicket(const TrackData& ticket) {
    const auto [driver, kart, wheels] = ticket.GetTeamSelection();
    const Models models = BuildModels(*driver, *kart, *wheels);
    Particles()->LoadSmokeParticles(DriftSkinOf(kart->KartCustomization));
    // Needs kartAnimator, which BuildModels has just set.
    StartRoutine(LoadDecals(models.kart.GetComponent<KartReferences>(), kartAnimator, kart->KartCustomization));
    if (character == MiniCharacters::Avatar) {
        Ref(models.driver.GetComponentInChildren<PlayerAvatar>())->SetSerializedSkinInGameplay(driver->AvatarSkin);
    }
    return models;
}

void BaseKart::SetStatPoints(const std::function<float(EStat)>& pointsOf) {
    const StatRangesData& ranges = *StatRangesData::Instance();
    SetTopSpeed(ranges.GetVelocity(pointsOf(EStat::Velocity)));
    SetSteering(ranges.GetHandling(pointsOf(EStat::Handling)));
    acceleration = ranges.GetAcceleration(pointsOf(EStat::Acceleration));
    // The follower keeps its own smooth time, so setting the field alone would not change a
    // throttle already under way; SetSteering updates both by itself.
    accelerationInterpolator.smoothTime = acceleration;
}

BaseKart::Models BaseKart::BuildModels(const TeamComponentData& driver, const TeamComponentData& kart,
                                       const TeamComponentData& wheels) {
    SceneObject& kartModel = Instantiate(*kart.meshObject, &modelTransform->Object());
    auto& references = kartModel.RequireComponent<KartReferences>();
    references.SetupWheels(wheels.Part().Value(), false);
    tires = references.tires;
    kartAnimator = &kartModel.RequireComponent<Animator>();

    SceneObject& driverModel = Instantiate(*driver.meshObject, &references.seatPivot->Object());
    driverModel.Pose().SetLocalPosition({});
    characterAnimator = driverModel.GetComponentInChildren<Animator>();
    character = driver.Part().As<MiniCharacters>();
    indicatorIcon = driver.characterIcon;
    miniName = driver.DisplayName();
    // Throws if the driver has no voice in the audio asset.
    Audio()->Setup(character);

    // The driver hangs under the kart model by now, so this one search finds the renderers of
    // both; run earlier, it would miss the driver and Repaint would leave them as they were.
    for (Renderer* renderer : kartModel.GetComponentsInChildren<Renderer>()) {
        paintwork.push_back({renderer, renderer->SharedMaterial()});
    }
    return {kartModel, driverModel};
}

void BaseKart::Repaint(const std::shared_ptr<Material>& material) {
    for (const auto& [renderer, own] : paintwork) renderer->SetMaterial(material ? material : own);
}

}  // namespace ZurazUdez
