/*
 * Checks the roster's entries and draws its pictures as contact sheets. CheckRoster logs what is
 * wrong with an entry and goes on, so one run lists all the problems it finds, and then adds its
 * counts to the caller's JSON. DrawRosterSheets gathers the items of each catalogue and hands them
 * to SaveSheet with the member that leads to their sprite.
 */
#include "drive/Roster.h"

#include "collection/avatar/AvatarSkin.h"
#include "collection/kart/KartStickerData.h"
#include "modes/cups/CupData.h"
#include "race/data/TeamComponents.h"
#include "race/items/Powerups.h"

namespace ZurazUdez::Drive {
namespace {

constexpr Color kGround = Color::FromRgb(0x9FD4E0);

// std::invoke takes a pointer to a data member or to a method alike. The sprite and its texture
// are followed unchecked, so each item must have both. A file that cannot be written is only
// logged, and the next sheets are still drawn.
template <class Range, class SpriteOf>
void SaveSheet(const std::filesystem::path& file, int columns, const Range& items, SpriteOf spriteOf) {
    std::vector<Bitmap> pictures;
    for (const auto& item : items) pictures.push_back(std::invoke(spriteOf, item)->texture->Pixels());
    if (!Bitmap::Tiled(pictures, columns, kGround).SavePng(file)) Log::Error("{} cannot be written", file.native());
}

}  // namespace

void CheckRoster(Json& counts) {
    const TeamComponents& roster = *TeamComponents::Instance();
    for (const CardType kind : EnumValues<CardType>()) {
        for (const auto& entry : roster.OfKind(kind)) {
            // A model counts as empty only when it has neither components nor children; a bare
            // parent of other objects passes.
            if (entry->meshObject->Components().empty() && entry->meshObject->Children().empty()) {
                Log::Error("{} has an empty model", entry->teamName);
            }
            if (entry->DisplayName().empty()) Log::Error("{} has no name", entry->teamName);
        }
    }
    counts["characters"] = roster.characters.size();
    counts["karts"] = roster.karts.size();
    counts["tires"] = roster.wheels.size();
}

void DrawRosterSheets(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const TeamComponents& roster = *TeamComponents::Instance();
    SaveSheet(folder / "roster-drivers.png", 8, roster.characters, &TeamComponentData::card);
    SaveSheet(folder / "roster-faces.png", 12, roster.characters, &TeamComponentData::characterIcon);
    SaveSheet(folder / "roster-karts.png", 5, roster.karts, &TeamComponentData::card);
    SaveSheet(folder / "roster-tires.png", 7, roster.wheels, &TeamComponentData::card);
    SaveSheet(folder / "roster-stickers.png", 9, KartStickerData::Instance()->allStickers, &StickerInfo::decalSprite);
    PowerupList items = Powerups::Prefabs();
    // Of the multiplayer list only the items marked as Multiplayer are added; the rest of it gets
    // no tile from here.
    std::ranges::copy_if(Powerups::MultiplayerPrefabs(), std::back_inserter(items),
                         [](const PowerupBase* item) { return item->gameplayType == EGameplayType::Multiplayer; });
    SaveSheet(folder / "roster-items.png", 7, items, &PowerupBase::icon);
    SaveSheet(folder / "cup-emblems.png", 10, CupData::LoadAll(), &CupData::cupLogo);
    std::vector<Feature> wardrobe;
    for (const auto& feature : AvatarSkin::Default()->features) {
        // The flag adds 0 or 1, so a feature that can be toggled off leaves out its first item:
        // five items give four tiles. Such a feature must have at least one item.
        wardrobe.insert(wardrobe.end(), feature->items.begin() + feature->allowToggleOff, feature->items.end());
    }
    SaveSheet(folder / "roster-wardrobe.png", 8, wardrobe, &Feature::icon);
}

}  // namespace ZurazUdez::Drive
