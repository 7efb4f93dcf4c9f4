// One item of the news, as the backend sends it. Its texts are outside text, and its category may be any number.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace ZurazUdez {

enum class ENewsCategoryID {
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

// The looks of a card.
enum class ENewsCategory { Seasonal, Team, Tracks, Coins, Gems, CardPacks, Customization, General, GameDesign };

struct NewsInfo {
    int id = 0;
    std::string title, text;
    // The picture's address.
    std::string image;
    ENewsCategoryID category_id{};
    // The code of the pack that it sells, and the discount in percent that it claims for it.
    std::string item_id;
    int discount = 0;
};

// Nothing when the answer lacks its list.
std::optional<std::vector<NewsInfo>> ReadNewsResponse(const Engine::Json& answer);
// Nothing for a category that this game does not know.
std::optional<ENewsCategory> LookOf(ENewsCategoryID category);
// "NEWS_COINS" for the coins, and "NEWS_" with the number for a category that this game does not know.
std::string LabelKeyOf(ENewsCategoryID category);

}  // namespace ZurazUdez
