/*
 * Finds where the server's catalogue and the game's own data disagree. Each side is boiled down to
 * sets of strings, one pair for each kind of thing sold or raced, and Compare logs what is in one
 * set but not in the other. Prices are part of the strings, so they are compared along with the
 * codes.
 */
#include "drive/Catalogue.h"

#include <set>

#include "app/save/SaveGame.h"
#include "collection/avatar/AvatarSkin.h"
#include "collection/kart/KartStickerData.h"
#include "engine/core/Files.h"
#include "framework/localization/Localization.h"
#include "progression/shop/StoreShelves.h"
#include "race/kart/effects/DriftParticlesData.h"
#include "race/track/TracksInfo.h"
#include "server/backend/Catalogue.h"

namespace ZurazUdez::Drive {
namespace {

using Codes = std::set<std::string>;

// An item at 100 on the server and 120 in the game is logged twice, once from each side, as the
// two strings differ.
void Compare(std::string_view kind, const Codes& served, const Codes& known) {
    for (const std::string& code : served) {
        if (!known.contains(code)) Log::Error("The game does not know the server's {} {}", kind, code);
    }
    for (const std::string& code : known) {
        if (!served.contains(code)) Log::Error("The server does not list the game's {} {}", kind, code);
    }
}

// The game knows a card pack by its texts, and a coin pack by its picture and its place in the offline listing.
void CompareShop(const std::vector<Server::ShopItem>& shop) {
    Codes cardPacks, coinPacks;
    // These go in before the server's items, so that a failed insert below reveals one that the
    // server lists too. A card pack that the server lists twice is caught the same way.
    for (const ServerItemData& pack : FixedCardPacks()) cardPacks.insert(NameKeyOf(pack.shortCode));
    for (const Server::ShopItem& item : shop) {
        if (item.type == Server::ShopItem::Type::coinPack) {
            coinPacks.insert(item.code);
        } else if (!cardPacks.insert(NameKeyOf(item.code)).second) {
            Log::Error("The server lists {}, which the game adds itself", item.code);
        }
    }

    Codes described, pictured;
    // The key of a description begins like that of its pack, but drops out because it has no
    // description of its own.
    for (const std::string& key : Localization::GetSheetKeys("STORE")) {
        if (key.starts_with(NameKeyOf("Card")) && key != kUnknownPackKey &&
            Localization::HasKey(key + "_DESCR", "STORE")) {
            described.insert(key);
        }
    }
    // A listing that cannot be parsed throws here and ends the comparison.
    const StoreItems offline = ParseStoreListing(OfflineStoreListing()).value();
    for (const ServerItemData& item : offline) {
        // A pack without a picture is left out, and so shows up as one that the game does not
        // know.
        if (Resources::Find("Store/" + item.shortCode, Sprite::kExtension)) pictured.insert(item.shortCode);
    }
    Compare("card pack", cardPacks, described);
    Compare("coin pack", coinPacks, pictured);
}

// The game has prices of its own for playing offline, which must be the server's.
std::string Priced(std::string_view type, std::string_view code, int price) {
    return fmt::format("{}/{} at {}", type, code, price);
}

Codes Listed(const std::vector<Server::Accessory>& items) {
    Codes codes;
    for (const Server::Accessory& item : items) codes.insert(Priced(item.type, item.code, item.price));
    return codes;
}

// The name of the feature stands for the type, so it must be spelt as the server spells it.
Codes AvatarItems() {
    Codes codes;
    for (const auto& feature : AvatarSkin::Default()->features) {
        for (const Feature& item : feature->items) codes.insert(Priced(feature->name, item.featureId, item.price));
    }
    return codes;
}

// "Sticker" and "Drift" must match the types in the server's list, or every such item is logged
// from both sides.
Codes KartItems() {
    Codes codes;
    for (const StickerInfo& info : KartStickerData::Instance()->allStickers) {
        codes.insert(Priced("Sticker", EnumName(info.sticker), info.price));
    }
    for (const auto& drift : DriftParticlesData::Instance()->allDrifts) {
        codes.insert(Priced("Drift", EnumName(drift.skin), drift.price));
    }
    return codes;
}

Codes Tracks() {
    Codes names;
    for (const TrackInfo& info : TracksInfo::Instance()->allTracks) names.insert(info.bdTrackName);
    return names;
}

}  // namespace

void CheckCatalogue() {
    const Server::Catalogue served = Server::Catalogue::Load(ResourcesFolder() / "Server");
    CompareShop(served.shop);
    Compare("avatar item", Listed(served.avatarItems), AvatarItems());
    Compare("kart item", Listed(served.kartItems), KartItems());
    // Tracks have no price here, so the bare names are compared. Turning the list into a set drops
    // its order and any repeats.
    Compare("track", {served.tracks.begin(), served.tracks.end()}, Tracks());
}

}  // namespace ZurazUdez::Drive
