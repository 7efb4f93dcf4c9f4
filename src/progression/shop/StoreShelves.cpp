/*
 * Decides what stands on each tab of the shop, in which order, and with which name, text and
 * picture. ItemsOfTab picks from a catalogue, and the other functions work from an item or its
 * code. The code ties it together: it leads to the theme, the text keys and the picture.
 */
#include "progression/shop/StoreShelves.h"

#include "engine/content/Resources.h"
#include "framework/localization/Localization.h"
#include "progression/grants/PackLook.h"
#include "race/flow/TutorialSteps.h"

namespace ZurazUdez {
namespace {

constexpr std::string_view kSheet = "STORE";

// A code missing here counts as unthemed, which affects the border colour, the tutorial filter and
// the theme passed on when the pack is bought.
constexpr std::pair<std::string_view, CharacterType> kThemedPacks[] = {
    {"CardWrestlers", CharacterType::Wrestler},      {"CardCatrinas", CharacterType::Catrina},
    {"CardHalloween", CharacterType::Halloween},     {"CardChristmas", CharacterType::Christmas},
    {"CardSanValentin", CharacterType::SanValentin},
};

// Being popular makes the pack a deal, so it stands among the offers even without a discount.
ServerItemData FixedPack(const std::string& code, int price, std::string description) {
    return {.shortCode = code,
            .name = code,
            .description = std::move(description),
            .quantity = 5,
            .probability = 5,
            .price = price,
            .type = EStoreItem::cardPack,
            .popular = true};
}

// Both texts must exist, or both fall back to the unknown pack; a name is thus never paired with
// another pack's description.
std::string KnownKeyOf(const ServerItemData& pack) {
    const std::string key = NameKeyOf(pack.shortCode);
    return Localization::HasKey(key + "_DESCR", kSheet) && Localization::HasKey(key, kSheet)
               ? key
               : std::string(kUnknownPackKey);
}

}  // namespace

StoreItems FixedCardPacks() {
    return {FixedPack("CardChristmas", 50, "Card Pack with Christmas Characters"),
            FixedPack("CardSanValentin", 25, "Card Pack with Love Day cards")};
}

CharacterType ThemeOfPack(std::string_view code) {
    for (const auto& [packCode, theme] : kThemedPacks) {
        if (packCode == code) return theme;
    }
    return CharacterType::NONE;
}

// Tabs other than the three below give an empty list.
StoreItems ItemsOfTab(const StoreCatalogue& catalogue, EStoreItem tab, int tutorialProgress) {
    StoreItems items;
    if (tab == EStoreItem::cardPack) {
        items = catalogue.OfKind(tab);
        // Stable, so packs of equal price keep the catalogue's order.
        std::ranges::stable_sort(items, {}, &ServerItemData::price);
        std::erase_if(items, [&](const ServerItemData& item) {
            // Themed packs stay hidden until the tutorial has reached kShopExplained, and so they
            // are missing from the offers as well.
            return tutorialProgress < kShopExplained && ThemeOfPack(item.shortCode) != CharacterType::NONE;
        });
    } else if (tab == EStoreItem::coinPack) {
        items = catalogue.OfKind(tab);
        // False sorts before true, which puts the advert pack first: an advert for 200 with packs
        // of 1000 and 500 gives 200, 500, 1000.
        std::ranges::stable_sort(items, {}, [](const auto& item) { return std::pair(!item.IsForAd(), item.quantity); });
    } else if (tab == EStoreItem::offerPack) {
        for (const EStoreItem kind : {EStoreItem::cardPack, EStoreItem::coinPack}) {
            // Built from the finished tabs, so their filters hold here too.
            std::ranges::copy_if(ItemsOfTab(catalogue, kind, tutorialProgress), std::back_inserter(items),
                                 &ServerItemData::IsDeal);
        }
        // Highest discount first. Among equals, card packs stay ahead of coin packs, each in the
        // order of its own tab.
        std::ranges::stable_sort(items, std::greater{}, &ServerItemData::discount);
    }
    return items;
}

// "CardHalloween" becomes "STORE_CARDHALLOWEEN".
std::string NameKeyOf(std::string_view code) {
    return "STORE_" + ToUpper(code);
}

std::string NameOf(const ServerItemData& item) {
    if (item.type != EStoreItem::coinPack) return Localization::GetLocalizedString(KnownKeyOf(item), kSheet);
    return fmt::format("{} {}", item.quantity, Localization::GetLocalizedString("STORE_COINS", kSheet));
}

std::string DescriptionOf(const ServerItemData& item) {
    if (item.type == EStoreItem::coinPack) {
        return Localization::GetLocalizedString("STORE_GENERIC_DESCR", kSheet) + " " + NameOf(item);
    }
    // The translated text receives the probability first and the quantity second.
    return Localization::Format(KnownKeyOf(item) + "_DESCR", kSheet, item.probability, item.quantity);
}

std::shared_ptr<const Sprite> PictureOf(const ServerItemData& item) {
    if (item.type == EStoreItem::cardPack) {
        return Resources::Load<Sprite>(fmt::format("Packs/{}", EnumName(PackLookOf(item.shortCode))));
    }
    // A missing picture is expected here and gives way to the common coin icon.
    const std::shared_ptr<Sprite> own = Resources::TryLoad<Sprite>("Store/" + item.shortCode);
    return own ? own : Resources::Load<Sprite>("Icons/Coins");
}

}  // namespace ZurazUdez
