/*
 * Films a turntable of roster models into a texture that a raw image displays. StockStage must run
 * first, because it sizes the lists that Character and Kart fill with models on request. The
 * display methods switch those models on and off and pose the one turntable they share, so the
 * last call to pose it decides the angle. SetTargetRawImage turns the camera on and gives it a
 * texture, and the late update then places the camera from the current shot. Single stickers go on
 * in a coroutine, which checks a removal count after its waits to learn whether it is out of date.
 */
#include "collection/preview/PreviewStage.h"

#include "collection/avatar/PlayerAvatar.h"
#include "collection/preview/UnlockStatusMaterial.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "framework/general/ObjectTreeExtensions.h"
#include "race/data/TeamComponents.h"
#include "race/kart/KartReferences.h"
#include "race/kart/effects/DriftParticlesData.h"

namespace ZurazUdez {
namespace {

// Texture pixels for each unit of the image's size, along both axes: a 300 by 200 image gets a
// 1200 by 800 texture, 16 times the area.
constexpr int kOversampling = 4;
constexpr float kKartYaw = 45, kDriftYaw = -40;
// By StickerPosition.
constexpr std::array kDecalYaws{-25.f, 60.f, 160.f, -120.f};
constexpr Vec3 kEditingPosition{0, 0, -0.33f};
// Lower, farther and to the right, so that the puffs which rise behind the kart stay within the picture.
constexpr Vec3 kDriftPosition{-0.3f, -1.f, -2.2f};
// A second, of the way to where a drag points.
constexpr float kDragBlend = 10;
// Real seconds: the burst hides the change, and the kart holds still around it.
constexpr float kBurstSeconds = 0.2f, kHoldSeconds = 0.1f;

bool IsIndex(int index, int count) {
    return index >= 0 && index < count;
}

void HoldStill(KartReferences& kart, bool isHeld) {
    auto* animator = kart.Object().GetComponentInChildren<Animator>();
    // An animator without this parameter is left alone, so a kart that cannot pause still takes
    // its stickers.
    if (animator && animator->HasParameter("decalPause")) animator->SetBool("decalPause", isHeld);
}

void RemoveSmoke(const KartReferences& kart) {
    DestroyChildren(kart.leftDriftPivot->Object());
    DestroyChildren(kart.rightDriftPivot->Object());
}

}  // namespace

void PreviewStage::Shot::Describe(Schema<Shot>& schema) {
    schema.Field("lookAt", &Shot::lookAt)
        .Field("distance", &Shot::distance)
        .Field("pitch", &Shot::pitch)
        .Field("aspect", &Shot::aspect);
}

void PreviewStage::Describe(Schema<PreviewStage>& schema) {
    schema.Required("avatarCam", &PreviewStage::avatarCam)
        .Required("characterRoot", &PreviewStage::characterRoot)
        .Field("rotationSpeed", &PreviewStage::rotationSpeed)
        .Required("customizeParticles", &PreviewStage::customizeParticles)
        .Required("lockedMaterial", &PreviewStage::lockedMaterial)
        .Required("characterPodium", &PreviewStage::characterPodium)
        .Required("kartPodium", &PreviewStage::kartPodium)
        .Field("characterShot", &PreviewStage::characterShot)
        .Field("kartShot", &PreviewStage::kartShot)
        .Watch("selectedKart", &PreviewStage::selectedKart);
}

// The lists are sized before LockAllCharacter, which takes its count from them and needs at least
// one character. The avatar has to be switched on here because a new model starts hidden. The
// camera stays off until an image is set.
void PreviewStage::StockStage() {
    const TeamComponents& roster = *TeamComponents::Instance();
    allCharacters.resize(roster.characters.size());
    kartObjects.resize(roster.karts.size());
    LockAllCharacter();
    Character(0).SetActive(true);
    _avatar = Character(0).GetComponentInChildren<PlayerAvatar>();
    characterPodium->SetActive(true);
    avatarCam->SetEnabled(false);
}

void PreviewStage::SetTargetRawImage(RawImage* image, bool remember) {
    Object().SetActive(true);
    avatarCam->SetEnabled(true);
    const Vec2i size = image ? Vec2i(image->Frame().Size()) : Vec2i();
    // Without an image, or with one that has no area yet, there is no size for a texture. The
    // stage and its camera are on by now, but the earlier target stays as it was.
    if (size.x <= 0 || size.y <= 0) return;

    // Only an image that still shows this camera's texture is blanked; one that was given another
    // picture since then keeps it. This must come before the camera's texture is replaced, or the
    // comparison would fail.
    if (targetRawImage && targetRawImage->texture == avatarCam->targetTexture) targetRawImage->texture = nullptr;
    image->texture = avatarCam->targetTexture = RenderTexture::Temporary(size * kOversampling);
    avatarCam->aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    targetRawImage = image;
    if (remember) previousRawImage = image;
}

const PreviewStage::Shot& PreviewStage::CurrentShot() const {
    // The kart's shot wins when both podiums are on.
    return kartPodium->IsActiveSelf() ? kartShot : characterShot;
}

void PreviewStage::OnLateUpdate() {
    if (!avatarCam->IsEnabled()) return;
    const Shot& shot = CurrentShot();
    // With a shot of distance 10 and aspect 1, an image of aspect 0.5 puts the camera at 10 * 1 /
    // 0.5 = 20, so the width still fits. An image of aspect 2 would give 0.5, which the lower
    // bound of 1 turns back into 10.
    const float distance = shot.distance * std::max(1.f, shot.aspect / avatarCam->Aspect());
    const Quat rotation = Euler(shot.pitch, 180, 0);
    // Stepping back from lookAt along the view direction keeps that point in the middle of the
    // picture at whatever distance and pitch.
    avatarCam->Pose().SetLocal(shot.lookAt - rotation * kForward * distance, rotation, Vec3(1));
}

// The copy hangs under characterRoot, so Turn moves it with the others, and takes the stage's
// layer. It stays hidden until a display method picks it.
SceneObject& PreviewStage::PutOnTurntable(const SceneObject& model) {
    SceneObject& copy = Instantiate(model, &characterRoot->Object());
    SetRootLayer(copy, Object().GetLayer());
    copy.AddComponent<UnlockStatusMaterial>();
    copy.SetActive(false);
    return copy;
}

SceneObject& PreviewStage::Character(int index) {
    if (!IsIndex(index, CharacterCount())) index = 0;
    Ref<SceneObject>& character = allCharacters.at(index);
    if (!character) {
        character = &PutOnTurntable(*TeamComponents::Instance()->characters[index]->standingObject);
        // The lock may have been set before this model existed, so the flag is applied now.
        if (lockedCharacters[index]) character->RequireComponent<UnlockStatusMaterial>().SetMaterial(lockedMaterial);
    }
    return *character;
}

KartReferences& PreviewStage::Kart(int index) {
    // This also catches kNone in selectedKart, so the sticker and drift methods then work on kart
    // 0.
    if (!IsIndex(index, KartCount())) index = 0;
    Ref<KartReferences>& kart = kartObjects.at(index);
    if (!kart) {
        kart =
            &PutOnTurntable(*TeamComponents::Instance()->karts[index]->meshObject).RequireComponent<KartReferences>();
    }
    return *kart;
}

// Sets an absolute pose, so whatever a drag had added is lost.
void PreviewStage::Turn(Vec3 position, float yaw) {
    characterRoot->SetLocal(position, Euler(0, yaw, 0), Vec3(1));
}

void PreviewStage::ChangeDisplayCharacter(int index) {
    if (index != kNone) ClearStage();
    Turn({}, 0);
    // The range is checked here because Character would answer a bad index with the avatar instead
    // of hiding everything. With shown null, the loop below switches off the models made so far.
    const SceneObject* shown = IsIndex(index, CharacterCount()) ? &Character(index) : nullptr;
    for (const Ref<SceneObject>& character : allCharacters) {
        if (character) character->SetActive(character == shown);
    }
    characterPodium->SetActive(shown);
}

void PreviewStage::ChangeDisplayKart(int index) {
    if (index != kNone) ClearStage();
    Turn({}, kKartYaw);
    selectedKart = index;
    const KartReferences* shown = IsIndex(index, KartCount()) ? &Kart(index) : nullptr;
    for (const Ref<KartReferences>& kart : kartObjects) {
        if (kart) kart->Object().SetActive(kart == shown);
    }
    kartPodium->SetActive(shown);
}

void PreviewStage::ChangeDisplayWheels(int kartIndex, int tires, bool locked) {
    Log::Debug("Raw wheelIndex: {}and passes as: ", tires);
    // Keeps the position, so a close-up stays close, but resets the angle.
    Turn(characterRoot->LocalPosition(), kKartYaw);
    KartReferences& kart = Kart(kartIndex);
    // The default, -1, becomes 0 here.
    kart.SetupWheels(std::max(tires, 0), locked);
    // The layer was first set when the kart was copied, so it is set again over the whole tree now
    // that the wheels have been set up.
    SetRootLayer(kart.Object(), Object().GetLayer());
}

// The kart is dismissed first because both calls pose the turntable: the character's comes last
// and leaves it at yaw 0 rather than the kart's 45.
void PreviewStage::ShowCharacter(int index) {
    ChangeDisplayKart(kNone);
    ChangeDisplayCharacter(index);
}

void PreviewStage::ShowKart(int index, int tires, bool tiresLocked) {
    ChangeDisplayCharacter(kNone);
    ChangeDisplayKart(index);
    UnlockKartMaterial(index);
    ChangeDisplayWheels(index, tires, tiresLocked);
}

void PreviewStage::LockAllCharacter() {
    lockedCharacters.assign(allCharacters.size(), true);
    // Character 0, the avatar, is exempt from the lock. The list must not be empty here.
    lockedCharacters.front() = false;
    for (const Ref<SceneObject>& character : std::span(allCharacters).subspan(1)) {
        if (character) character->RequireComponent<UnlockStatusMaterial>().SetMaterial(lockedMaterial);
    }
}

void PreviewStage::UnlockCharacterMaterial(int index) {
    if (!IsIndex(index, CharacterCount())) return;
    // The flag is cleared even when there is no model yet, so that Character later makes it
    // without the locked look. A bad index is ignored, not taken as 0.
    lockedCharacters[index] = false;
    if (allCharacters[index]) allCharacters[index]->RequireComponent<UnlockStatusMaterial>().SetUnlockedStatus();
}

void PreviewStage::UnlockKartMaterial(int index) {
    Kart(index).RequireComponent<UnlockStatusMaterial>().SetUnlockedStatus();
}

void PreviewStage::SelectCharacterAnimation(int index) {
    if (auto* animator = Character(index).GetComponentInChildren<Animator>()) animator->SetTrigger("pickMe");
}

void PreviewStage::ChangeDisplayDrift(DriftSkin skin) {
    const KartReferences& kart = Kart(selectedKart);
    // The old smoke goes first, or a second skin would be added to it on the same pivots.
    RemoveSmoke(kart);
    for (const Ref<Transform>& pivot : {kart.leftDriftPivot, kart.rightDriftPivot}) {
        SceneObject& smoke = Instantiate(DriftParticlesData::Instance()->GetPrefab(skin), &pivot->Object());
        smoke.Pose().SetLocalPosition({});
        SetRootLayer(smoke, Object().GetLayer());
    }
}

void PreviewStage::DisableDisplayDrift() {
    RemoveSmoke(Kart(selectedKart));
}

void PreviewStage::DisableDrifts() {
    // Visits only karts already made, whereas DisableDisplayDrift goes through Kart and may make
    // one.
    for (const Ref<KartReferences>& kart : kartObjects) {
        if (kart) RemoveSmoke(*kart);
    }
}

void PreviewStage::ChangeDisplaySticker(ESticker sticker, StickerPosition side) {
    // The kart is fixed at the start, so a change of selectedKart during the waits does not move
    // the sticker to another kart.
    StartRoutine(PlaceSticker(&Kart(selectedKart), sticker, side));
}

// The burst starts at 0 s, the kart is held at 0.2, the sticker goes on at 0.3 and the hold ends
// at 0.4.
Routine PreviewStage::PlaceSticker(Ref<KartReferences> kart, ESticker sticker, StickerPosition side) {
    const int removedBefore = removals[side];
    customizeParticles->Play();
    co_await RealSeconds(kBurstSeconds);
    HoldStill(*kart, true);
    co_await RealSeconds(kHoldSeconds);
    // If the count was 2 at the start and DisableDisplaySticker made it 3 during the waits, the
    // sticker is dropped. The steps after this still run, so the kart is released either way.
    if (removals[side] == removedBefore) kart->ShowSticker(side, sticker);
    co_await RealSeconds(kHoldSeconds);
    HoldStill(*kart, false);
}

void PreviewStage::LoadKartStickers(const KartCustomizationMap& customization) {
    StartRoutine(PlaceStickers(&Kart(selectedKart), customization));
}

// The map is taken by value because the routine reads it after a wait, when the caller's own may
// be gone. The kart is held at once here, without the 0.2 s lead that a single sticker has.
Routine PreviewStage::PlaceStickers(Ref<KartReferences> kart, KartCustomizationMap customization) {
    customizeParticles->Play();
    HoldStill(*kart, true);
    co_await RealSeconds(kHoldSeconds);
    for (const StickerPosition side : EnumValues<StickerPosition>())
        kart->ShowSticker(side, StickerOn(customization, side));
    co_await RealSeconds(kHoldSeconds);
    HoldStill(*kart, false);
}

void PreviewStage::DisableDisplaySticker(StickerPosition side) {
    // Counted before the sticker is cleared, so a PlaceSticker still waiting for this side finds a
    // different number and gives up.
    ++removals[side];
    Kart(selectedKart).ShowSticker(side, std::nullopt);
}

void PreviewStage::DisableAllStickers() {
    for (const StickerPosition side : EnumValues<StickerPosition>()) DisableDisplaySticker(side);
}

void PreviewStage::RotateKartToDecal(StickerPosition side) {
    const int index = static_cast<int>(side);
    // The side's number picks the yaw: side 1 turns to 60. A side beyond the table faces forward
    // at 0.
    Turn(kEditingPosition, IsIndex(index, kDecalYaws.size()) ? kDecalYaws[index] : 0);
}

void PreviewStage::RotateKartToDrift() {
    Turn(kDriftPosition, kDriftYaw);
}

// A drag of 3 with a speed of 10 aims 30 degrees away, and a frame of 1/60 s covers 10/60 of that,
// about 5 degrees. Dragging to the right lowers the yaw.
void PreviewStage::RotateAvatar(const PointerEvent& drag) {
    const float turn = drag.delta.x * rotationSpeed;
    const Quat target = Euler(characterRoot->LocalEulerAngles() - Vec3(0, turn, 0));
    characterRoot->SetLocalRotation(Slerp(characterRoot->LocalRotation(), target, Time::Delta() * kDragBlend));
}

}  // namespace ZurazUdez
