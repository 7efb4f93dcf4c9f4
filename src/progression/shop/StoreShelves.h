// What the game itself knows of the things on sale: the packs that it adds, their themes, names and pictures, and which
// of them each tab shows.
#pragma once

#include "collection/cards/Roster.h"
#include "engine/render/Sprite.h"
#include "progression/shop/StoreCatalogue.h"

namespace ZurazUdez {

// The two card packs that are on sale whatever the backend lists.
StoreItems FixedCardPacks();
// NONE for a pack that draws from the whole roster.
CharacterType ThemeOfPack(std::string_view code);

// In the order shown. The offers are the packs that are marked as deals. Themed packs wait for the shop's lesson.
StoreItems ItemsOfTab(const StoreCatalogue& catalogue, EStoreItem tab, int tutorialProgress);

// A newer backend may list card packs for which this game has no words of their own.
inline constexpr std::string_view kUnknownPackKey = "STORE_CARDPACK";

// The key of a card pack's name in the sheet "STORE"; its description's has "_DESCR" added.
std::string NameKeyOf(std::string_view code);
std::string NameOf(const ServerItemData& item);
std::string DescriptionOf(const ServerItemData& item);
std::shared_ptr<const Sprite> PictureOf(const ServerItemData& item);

}  // namespace ZurazUdez
