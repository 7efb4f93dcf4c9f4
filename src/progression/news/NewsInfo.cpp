/*
 * Reads the backend's answer into a list of news items and maps each raw category number to a card
 * look and a label key. ReadNewsResponse checks only that the list is there; an unfamiliar
 * category passes through it unchanged, and LookOf decides later whether the number means anything
 * here. LabelKeyOf relies on LookOf for the same decision.
 */
#include "progression/news/NewsInfo.h"

#include "app/backend/BackendAnswer.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"

namespace ZurazUdez {

std::optional<std::vector<NewsInfo>> ReadNewsResponse(const Engine::Json& answer) {
    // Each costs a download and a picture in memory.
    constexpr size_t kMostNews = 24;

    const Engine::Json& data = JsonAt(answer, {"data"});
    if (!data.is_array()) return std::nullopt;
    std::vector<NewsInfo> news;
    // An empty list gives an empty vector, which NewsManager treats as a fetch that worked; only a
    // missing list counts as a failure.
    for (const Engine::Json& entry : data) {
        if (news.size() == kMostNews) break;
        const auto text = [&](std::string_view member) { return JsonText(JsonAt(entry, {member})); };
        // A number that cannot be read becomes 0. For a category that is no known value, since
        // they start at 1, so LookOf gives nothing for it.
        const auto number = [&](std::string_view member) { return JsonInt(JsonAt(entry, {member})).value_or(0); };
        news.push_back({.id = number("id"),
                        .title = text("title"),
                        .text = text("text"),
                        .image = text("image"),
                        .category_id = static_cast<ENewsCategoryID>(number("category_id")),
                        .item_id = text("item_id"),
                        .discount = number("discount")});
    }
    return news;
}

std::optional<ENewsCategory> LookOf(ENewsCategoryID category) {
    switch (category) {
        using enum ENewsCategoryID;
        case Offers:
        case CardPacks: return ENewsCategory::CardPacks;
        case Season: return ENewsCategory::Seasonal;
        case Coins: return ENewsCategory::Coins;
        case Gems: return ENewsCategory::Gems;
        case AvatarItems:
        case KartItems: return ENewsCategory::Customization;
        case Tracks:
        case Cups: return ENewsCategory::Tracks;
        case Characters:
        case Karts:
        case Tires: return ENewsCategory::Team;
        case GameDesign: return ENewsCategory::GameDesign;
        case General: return ENewsCategory::General;
    }
    return std::nullopt;
}

std::string LabelKeyOf(ENewsCategoryID category) {
    // The name is looked up only for a category that LookOf knows; any other goes by its number.
    const std::string name =
        LookOf(category) ? Engine::ToUpper(Engine::EnumName(category)) : std::to_string(static_cast<int>(category));
    return "NEWS_" + name;
}

}  // namespace ZurazUdez
