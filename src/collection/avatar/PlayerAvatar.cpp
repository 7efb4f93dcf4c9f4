/*
 * Puts a skin string on a body in two stages: the string is read into the features of the current
 * body's skin, then UpdateSkin pushes each feature's variation and colour to the driver named
 * after its slot. The drivers come from a map built per body in OnCreate, which has to run before
 * a skin is worn. When the inventory is loaded, the saved skin is put on once and the listener is
 * dropped.
 */
#include "collection/avatar/PlayerAvatar.h"

#include "app/save/DataManager.h"
#include "framework/events/EventManager.h"

namespace Framework::inline Avatar {

namespace {

constexpr auto kInventoryLoaded = ZurazUdez::EZurazUdezEvent::InventoryLoaded;

const Registered<PlayerAvatar> registered;

}  // namespace

void AvatarBody::Describe(Schema<AvatarBody>& schema) {
    schema.Required("skin", &AvatarBody::skin).Required("skinRoot", &AvatarBody::skinRoot);
}

void PlayerAvatar::Describe(Schema<PlayerAvatar>& schema) {
    schema.Field("test_AvatarSkin", &PlayerAvatar::test_AvatarSkin);
    schema.Field("currentBodyType", &PlayerAvatar::currentBodyType).Required("bodyTypes", &PlayerAvatar::bodyTypes);
}

void PlayerAvatar::OnCreate() {
    for (AvatarBody& body : bodyTypes) {
        body.skin->Init();
        body.variationsDict.clear();
        // Inactive objects are searched too, since SetBodyType switches off the roots of the
        // bodies not in use.
        for (auto* driver : body.skinRoot->GetComponentsInChildren<AvatarSkinVariationsBase>(Inactive::Include)) {
            body.variationsDict.try_emplace(driver->Object().Name(), driver);
        }
    }
    EventManager::StartListening(kInventoryLoaded, this, &PlayerAvatar::OnInventoryLoaded);
}

void PlayerAvatar::OnDestroy() {
    EventManager::StopListening(kInventoryLoaded, this, &PlayerAvatar::OnInventoryLoaded);
}

void PlayerAvatar::OnInventoryLoaded() {
    SetSerializedSkin("");
    EventManager::StopListening(kInventoryLoaded, this, &PlayerAvatar::OnInventoryLoaded);
}

void PlayerAvatar::SetSerializedSkin(std::string_view newAvatarSkin) {
    const auto inventory = ZurazUdez::DataManager::LocalData().inventory;
    // An empty text becomes the saved skin; if that is missing or empty as well, the default goes
    // on the first body.
    if (newAvatarSkin.empty() && inventory) newAvatarSkin = inventory->avatarSkin;
    // The figure that drives has only the first body, whichever the player chose for the one that stands.
    const bool hasChoiceOfBody = inventory && bodyTypes.size() > 1;
    if (!newAvatarSkin.empty()) return Wear(newAvatarSkin, hasChoiceOfBody ? inventory->bodyType : 0);
    Log::Warning("No skin data found on GS, setting default avatar");
    SetSerializedSkinInGameplay(test_AvatarSkin);
}

void PlayerAvatar::SetSerializedSkinInGameplay(std::string_view avatarSkin) {
    Wear(avatarSkin, 0);
}

void PlayerAvatar::Wear(std::string_view skinString, int bodyIndex) {
    // The body comes first, because skin() is that of the current body. With a valid index this
    // already redraws, so a good string raises OnSkinUpdate twice, and a malformed one returns
    // before the second redraw.
    SetBodyType(bodyIndex);
    if (!skin().SetSerializedFeatures(skinString)) return Log::Warning("An avatar's skin string is malformed");
    UpdateSkin();
}

void PlayerAvatar::SetBodyType(int bodyIndex) {
    if (bodyIndex < 0 || bodyIndex >= std::ssize(bodyTypes)) return Log::Error("Body index not found! - {}", bodyIndex);
    currentBodyType = bodyIndex;
    for (int i = 0; i < std::ssize(bodyTypes); ++i) bodyTypes[i].skinRoot->SetActive(i == bodyIndex);
    UpdateSkin();
}

void PlayerAvatar::UpdateSkin() {
    for (const auto& feature : skin().features) {
        SetFatureVariation(*feature, feature->VariationIndex());
        // Where colour is not allowed, white goes into the feature as well as to the driver, and
        // replaces what was stored there.
        SetFeatureColor(*feature, feature->allowSetColor ? feature->GetColor() : Color::White());
    }
    OnSkinUpdate();
}

void PlayerAvatar::SetFatureVariation(AvatarSkinFeature& feature, int variationIndex) {
    feature.SetVariationIndex(variationIndex);
    if (AvatarSkinVariationsBase* driver = DriverOf(feature)) driver->SetVariation(variationIndex);
}

void PlayerAvatar::SetFeatureColor(AvatarSkinFeature& feature, Color color) {
    // The slot's own alpha wins over the caller's: with alphaValue 1, a colour passed with alpha
    // 0.2 is stored and handed on with 1.
    color.a = feature.alphaValue;
    feature.SetColor(color);
    if (AvatarSkinVariationsBase* driver = DriverOf(feature)) driver->ChangeColor(color);
}

AvatarSkinVariationsBase* PlayerAvatar::GetFeature(std::string_view variationName) const {
    const auto& drivers = bodyTypes.at(currentBodyType).variationsDict;
    const auto found = drivers.find(variationName);
    return found == drivers.end() ? nullptr : found->second.Get();
}

AvatarSkinVariationsBase* PlayerAvatar::DriverOf(const AvatarSkinFeature& feature) const {
    AvatarSkinVariationsBase* driver = GetFeature(feature.slotName);
    if (!driver) Log::Warning("Slot with name: {} was not found in the hierachy", feature.slotName);
    return driver;
}

}  // namespace Framework::inline Avatar
