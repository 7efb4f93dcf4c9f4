/*
 * Builds a kart with wheels, stickers and a seated driver under its own object. Refresh picks an
 * entry for the driver, kart and tires, joins what they are made from into a recipe string, and
 * rebuilds only when that string differs from the last one. Wave relies on the animator that
 * Refresh finds, so it needs a finished build.
 */
#include "collection/preview/TeamFigure.h"

#include "app/menu/CharacterSelection_Behavior.h"
#include "app/save/DataManager.h"
#include "collection/avatar/PlayerAvatar.h"
#include "engine/animation/Animator.h"
#include "framework/general/ObjectTreeExtensions.h"
#include "race/data/TeamComponents.h"
#include "race/kart/KartReferences.h"

namespace ZurazUdez {
namespace {

const Registered<TeamFigure> registered;

// An authored member wins; otherwise the entry comes from the equipped team in the save.
template <class Member>
const TeamComponentData& EntryOf(std::optional<Member> authored, CardType kind) {
    const TeamComponents& roster = *TeamComponents::Instance();
    return authored ? *roster.Get(*authored) : *roster.Equipped(*DataManager::LocalData().equippedTeam, kind);
}

PlayerInventory SavedInventory() {
    const auto& saved = DataManager::LocalData().inventory;
    PlayerInventory inventory = saved ? *saved : PlayerInventory();
    // Unpacked on a copy, not on the save's own inventory.
    inventory.DeserializeInventory();
    return inventory;
}

}  // namespace

void TeamFigure::Describe(Schema<TeamFigure>& schema) {
    schema.Field("character", &TeamFigure::character)
        .Field("kart", &TeamFigure::kart)
        .Field("tires", &TeamFigure::tires)
        .Field("waves", &TeamFigure::waves)
        .Method("Refresh", &TeamFigure::Refresh)
        .Method("Wave", &TeamFigure::Wave);
}

void TeamFigure::Refresh() {
    const TeamComponentData& driverEntry = EntryOf(character, CardType::Character);
    const TeamComponentData& kartEntry = EntryOf(kart, CardType::Kart);
    const TeamComponentData& tiresEntry = EntryOf(tires, CardType::Tires);
    // An authored kart gets an empty inventory, so neither the player's stickers nor the saved
    // avatar skin are used with it.
    const PlayerInventory inventory = kart ? PlayerInventory() : SavedInventory();
    const std::string wanted = driverEntry.teamName + kartEntry.teamName + tiresEntry.teamName + inventory.avatarSkin +
                               inventory.serializedKartCustomization;
    // The exchange stores the new recipe and hands back the old one for the comparison.
    if (std::exchange(recipe, wanted) == wanted) return;

    DestroyNow(model);
    model = &Instantiate(*kartEntry.meshObject, &Object());
    auto& references = model->RequireComponent<KartReferences>();
    references.SetupWheels(tiresEntry.Part().Value(), false);
    for (const StickerPosition side : EnumValues<StickerPosition>()) {
        references.ShowSticker(side, StickerOn(inventory.kartCustomization, side));
    }
    // Seated inside the kart's tree, the driver goes when the model is destroyed and is reached by
    // the SetRootLayer call at the end, which must therefore stay last.
    SceneObject& driver = Instantiate(*driverEntry.meshObject, &references.seatPivot->Object());
    if (auto* avatar = driver.GetComponent<PlayerAvatar>()) avatar->SetSerializedSkinInGameplay(inventory.avatarSkin);
    driverAnimator = driver.GetComponentInChildren<Animator>();
    if (waves) driverAnimator->Object().AddComponent<CharacterSelection_Behavior>();
    SetRootLayer(*model, Object().GetLayer());
}

void TeamFigure::Wave() {
    driverAnimator->SetTrigger("hello");
}

}  // namespace ZurazUdez
