// A turntable with its own camera, which shows the avatar, a character or a kart in a
// screen's raw image. Indexes follow the roster's order, and a model is made when it is first asked for.
#pragma once

#include <map>

#include "collection/kart/KartCustomization.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Material;
class ParticleSystem;
class RawImage;
struct PointerEvent;
}  // namespace Engine

namespace Framework::inline Avatar {
class PlayerAvatar;
}

namespace ZurazUdez {

class KartReferences;

class PreviewStage : public Component {
public:
    // Before the loading overlays and the screens, which pose it at their creation.
    static constexpr int kOrder = -90;
    // An index that names nothing hides every model. This one, unlike the others, leaves a loading pose standing.
    static constexpr int kNone = -1;

    static void Describe(Schema<PreviewStage>& schema);

    // The image that had the stage until now goes blank.
    void SetTargetRawImage(RawImage* image, bool remember);
    void SetPreviousTargetRawImage() { SetTargetRawImage(previousRawImage, false); }

    // Character 0 is the avatar. Showing a character does not hide the kart, nor the other way round.
    void ChangeDisplayCharacter(int index);
    void ChangeDisplayKart(int index);
    // `tires` is a MiniTires value, or -1 for the default ones.
    void ChangeDisplayWheels(int kartIndex, int tires, bool locked);

    // One model alone on the stage. `tiresLocked` gives the tires the look of what is not owned.
    void ShowCharacter(int index);
    void ShowKart(int index, int tires, bool tiresLocked);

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

    // Empty on a stage that only shows the loading pose.
    Ref<PlayerAvatar> Avatar() const { return _avatar; }
    int CharacterCount() const { return static_cast<int>(allCharacters.size()); }
    int KartCount() const { return static_cast<int>(kartObjects.size()); }
    // An index that names nothing stands for the first.
    SceneObject& Character(int index);
    KartReferences& Kart(int index);

    int selectedKart = 0;

protected:
    // Where the camera stands for one kind of subject.
    struct Shot {
        static void Describe(Schema<Shot>& schema);

        Vec3 lookAt;
        float distance = 10, pitch = 10;
        // The subject's width over its height: a narrower image sees it from further away.
        float aspect = 1;
    };

    // Readies the roster, and stands the avatar on the turntable. A subclass calls it at its creation.
    void StockStage();
    // Called before a model, or the empty turntable, is shown.
    virtual void ClearStage() {}
    virtual const Shot& CurrentShot() const;

private:
    void OnLateUpdate() override;

    SceneObject& PutOnTurntable(const SceneObject& model);
    void Turn(Vec3 position, float yaw);
    Routine PlaceSticker(Ref<KartReferences> kart, ESticker sticker, StickerPosition side);
    Routine PlaceStickers(Ref<KartReferences> kart, KartCustomizationMap customization);

    Ref<Camera> avatarCam;
    Ref<Transform> characterRoot;
    // Degrees for each pixel of a drag.
    float rotationSpeed = 10;
    Ref<ParticleSystem> customizeParticles;
    std::shared_ptr<Material> lockedMaterial;
    Ref<SceneObject> characterPodium, kartPodium;
    Shot characterShot, kartShot;

    // Empty where the model has not been made yet.
    std::vector<Ref<SceneObject>> allCharacters;
    std::vector<Ref<KartReferences>> kartObjects;
    std::vector<bool> lockedCharacters;
    // Counts, for each side, the times that its sticker was taken off: one that was still on its way is then dropped.
    std::map<StickerPosition, int> removals;
    Ref<RawImage> targetRawImage, previousRawImage;
    Ref<PlayerAvatar> _avatar;
};

}  // namespace ZurazUdez
