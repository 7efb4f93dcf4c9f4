// The authored data that the backend serves: what is on sale and at what price, the news, the banned words and the
// tracks of the weekly events. Read once, and checked, from Resources/Server.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Strings.h"

namespace Server {

struct ShopItem {
    enum class Type { cardPack, coinPack };

    std::string code;
    std::string name;
    Type type;
    // Cards or coins.
    int quantity;
    // Gems.
    int price;
    // Percent chance that a card pack holds only cards that are new to the player.
    int probability;
    // Percent.
    int discount;
    bool bestValue;
    bool popular;
};

// Something for the avatar or the kart.
struct Accessory {
    std::string code;
    std::string type;
    // Coins; 0 is free.
    int price;
    bool featured;
};

struct NewsItem {
    enum class Category {
        Offers = 1,
        Season,
        Coins,
        Gems,
        CardPacks,
        AvatarItems,
        KartItems,
        Tracks,
        Cups,
        Characters,
        Karts,
        Tires,
        GameDesign,
        General,
    };

    struct Wording {
        std::string title;
        std::string text;
    };

    int id;
    Category category;
    std::string picture;
    // The shop item that it sells, if any, and that item's discount.
    std::string itemCode;
    int discount = 0;
    // ISO 8601.
    std::string date;
    // By language: "es", "en" and "pt".
    Engine::StringMap<Wording> wordings;
};

struct Catalogue {
    // Throws ContentError, naming file and line.
    static Catalogue Load(const std::filesystem::path& folder);

    std::vector<ShopItem> shop;
    std::vector<Accessory> avatarItems;
    std::vector<Accessory> kartItems;
    std::vector<NewsItem> news;
    // SVG texts by file name.
    Engine::StringMap<std::string> newsPictures;
    std::vector<std::string> bannedWords;
    std::vector<std::string> tracks;
    size_t arcadeRaces = 0;
};

}  // namespace Server
