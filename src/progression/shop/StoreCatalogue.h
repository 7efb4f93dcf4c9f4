// What is on sale, as the backend lists it. The save keeps the last listing that could be read, for playing offline.
// The shop and the news each hold a catalogue of their own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Vocabulary.h"
#include "engine/core/Strings.h"
#include "engine/scene/Routine.h"

namespace ZurazUdez {

// The kind of an entry, and the shop's tab. `teamView` and `team` entries only carry prices.
enum class EStoreItem { offerPack, teamView, cardPack, coinPack, hardCurrencyPack, team };

struct ServerItemData {
    // The pack that is paid for by watching an advert.
    bool IsForAd() const { return type == EStoreItem::coinPack && shortCode == "CoinPack_ADS"; }
    bool IsDeal() const { return bestValue || popular || discount > 0; }

    std::string shortCode{}, name{}, description{};
    // Coins or cards.
    int quantity = 0;
    // The chance in percent that a card pack holds only new cards.
    int probability = 0;
    // Gems.
    int price = 0;
    EStoreItem type = EStoreItem::offerPack;
    bool bestValue = false;
    // Percent.
    int discount = 0;
    bool popular = false;
};

using StoreItems = std::vector<ServerItemData>;

// The active entries that make sense. Nothing when the text is no JSON or lacks its list.
std::optional<StoreItems> ParseStoreListing(std::string_view listing);

// What a discounted price is said to have been.
int WholePrice(int price, int discount);

class StoreCatalogue {
public:
    // Adds the backend's listing and stores it; `onFailure` is called in its place when there is none to be had.
    Routine GetStoreItemsFromServer(std::string path, std::function<void()> onFailure);
    // Adds the save's listing.
    void LoadOffline();
    void Add(const ServerItemData& item);

    // In the order in which they were added.
    StoreItems OfKind(EStoreItem kind) const;
    std::optional<ServerItemData> GetStoreItem(std::string_view code, EStoreItem kind) const;

private:
    StoreItems store_items;
    // By code: the last entry that names one sets its price.
    StringMap<int> serverPrices;
};

}  // namespace ZurazUdez
