// Dresses an avatar's model in a skin. The player's own skin goes on by itself when the inventory is loaded.
#pragma once

#include "collection/avatar/AvatarSkin.h"
#include "collection/avatar/AvatarSkinVariations.h"
#include "framework/general/OptimizedGameObject.h"

namespace Framework::inline Avatar {

// One build of the avatar, with its own slot drivers.
struct AvatarBody {
    static void Describe(Schema<AvatarBody>& schema);

    std::shared_ptr<AvatarSkin> skin;
    Ref<SceneObject> skinRoot;
    // By slot name; of two with one name, the first.
    StringMap<Ref<AvatarSkinVariationsBase>> variationsDict;
};

class PlayerAvatar : public OptimizedGameObject {
public:
    static void Describe(Schema<PlayerAvatar>& schema);

    AvatarSkin& skin() const { return *bodyTypes.at(currentBodyType).skin; }

    // For the menus, on the player's body type. The empty text stands for the player's own skin.
    void SetSerializedSkin(std::string_view newAvatarSkin);
    // On the first body.
    void SetSerializedSkinInGameplay(std::string_view avatarSkin);
    std::string GetSerializedSkin() const { return skin().GetSerializedFeatures(); }

    void SetBodyType(int bodyIndex);
    void UpdateSkin();
    void SetFatureVariation(AvatarSkinFeature& feature, int variationIndex);
    void SetFeatureColor(AvatarSkinFeature& feature, Color color);
    // The current body's driver of that slot, if any.
    AvatarSkinVariationsBase* GetFeature(std::string_view variationName) const;

    // Shown when there is no saved skin.
    std::string test_AvatarSkin = "////Af8AfwDZnf8A////AP///wE=";
    int currentBodyType = 0;
    std::vector<AvatarBody> bodyTypes;
    Signal<> OnSkinUpdate;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnInventoryLoaded();
    void Wear(std::string_view skinString, int bodyIndex);
    AvatarSkinVariationsBase* DriverOf(const AvatarSkinFeature& feature) const;
};

}  // namespace Framework::inline Avatar
