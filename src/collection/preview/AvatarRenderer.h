// The scene's preview stage: a turntable with its own camera, which shows the avatar, a character or a kart in a
// screen's raw image. Indexes follow the roster's order, and a model is made when it is first asked for.
#pragma once

#include "collection/kart/KartCustomization.h"
#include "framework/patterns/MonoSingleton.h"

namespace Engine {
class Camera;
class Material;
class ParticleSystem;
class RawImage;
struct PointerEvent;
}  // namespace Engine

namespace ZurazUdez {

class KartReferences;
class PlayerAvatar;

class AvatarRenderer : public MonoSingleton<AvatarRenderer> {
public:
    // Before the loading overlays and the screens, which pose it at their creation.
    static constexpr int kOrder = -90;
    // As an index it hides every model, and leaves the loading pose alone. Any other index that names nothing hides both.
    static constexpr int kNone = -1;

    static void Describe(Schema<AvatarRenderer>& schema);

    // The image that had the stage until now goes blank.
    void SetTargetRawImage(RawImage* image, bool remember);
    void SetPreviousTargetRawImage() { SetTargetRawImage(previousRawImage, false); }

    // Character 0 is the avatar. Showing a character does not hide the kart, nor the other way round.
    void ChangeDisplayCharacter(int index);
    void ChangeDisplayKart(int index);
    // `tires` is a MiniTires value, or -1 for the default ones.
    void ChangeDisplayWheels(int kartIndex, int tires, bool locked);
    void SetLoadingSetup(bool isGameplayScene);

    void LockAllCharacter();
    void UnlockCharacterMaterial(int index);
    void UnlockKartMaterial(int index);
    void SelectCharacterAnimation(int index);

    // These act on the kart that was shown last.
    void ChangeDisplayDrift(DriftSkin skin);
    void DisableDisplayDrift();
    void ChangeDisplaySticker(ESticker sticker, StickerPosition side);
    void DisableDisplaySticker(StickerPosition side);
    void DisableAllStickers();
    void LoadKartStickers(const KartCustomizationMap& customization);
    // On every kart.
    void DisableDrifts();

    void RotateKartToDecal(StickerPosition side);
    void RotateKartToDrift();
    // For each drag event; a PreviewDrag on the image calls it.
    void RotateAvatar(const PointerEvent& drag);
    void RotateKart(const PointerEvent& drag) { RotateAvatar(drag); }

    // Empty in a track scene.
    Ref<PlayerAvatar> Avatar() const { return _avatar; }
    int CharacterCount() const { return static_cast<int>(allCharacters.size()); }
    int KartCount() const { return static_cast<int>(kartObjects.size()); }
    // An index that names nothing stands for the first.
    SceneObject& Character(int index);
    KartReferences& Kart(int index);

    int selectedKart = 0;

private:
    // Where the camera stands for one kind of subject.
    struct Shot {
        static void Describe(Schema<Shot>& schema);

        Vec3 lookAt;
        float distance = 10, pitch = 10;
        // The subject's width over its height: a narrower image sees it from further away.
        float aspect = 1;
    };

    void OnCreate() override;
    void OnLateUpdate() override;

    SceneObject& PutOnTurntable(const SceneObject& model);
    void SetLoadingFiguresShown(bool isShown);
    void Turn(Vec3 position, float yaw);
    const Shot& CurrentShot() const;
    Routine PlaceSticker(Ref<KartReferences> kart, ESticker sticker, StickerPosition side);
    Routine PlaceStickers(Ref<KartReferences> kart, KartCustomizationMap customization);

    // It shows the loading pose and nothing else.
    bool isTrackScene = false;
    Ref<Camera> avatarCam;
    Ref<Transform> characterRoot;
    std::array<Ref<SceneObject>, 2> zurazUdezLoadingGO;
    // Degrees for each pixel of a drag.
    float rotationSpeed = 10;
    Ref<RawImage> pimboRawImage;
    Ref<ParticleSystem> customizeParticles;
    std::shared_ptr<Material> lockedMaterial;
    Ref<SceneObject> characterPodium, kartPodium;
    Shot characterShot, kartShot, loadingShot;

    // Empty where the model has not been made yet.
    std::vector<Ref<SceneObject>> allCharacters;
    std::vector<Ref<KartReferences>> kartObjects;
    std::vector<bool> lockedCharacters;
    Ref<RawImage> targetRawImage, previousRawImage;
    Ref<PlayerAvatar> _avatar;
};

}  // namespace ZurazUdez
