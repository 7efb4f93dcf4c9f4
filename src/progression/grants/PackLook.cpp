/*
 * Chooses the look of a pack, by table for shop codes and by tests for card kinds. Both end in a
 * fallback, so an unlisted value still gets a look.
 */
#include "progression/grants/PackLook.h"

namespace ZurazUdez {

PackType PackLookOf(std::string_view itemID) {
    constexpr std::pair<std::string_view, PackType> kLooks[] = {
        {"CardGacha2", PackType::Store_Blue},       {"CardGacha3", PackType::Store_Green},
        {"CardWrestlers", PackType::Wrestlers},     {"CardCatrinas", PackType::Catrinas},
        {"CardHalloween", PackType::Halloween},     {"CardChristmas", PackType::Christmas},
        {"CardSanValentin", PackType::SanValentin},
    };
    // The whole code must match: "CardGacha2" gives blue, while "CardGacha20" falls through to
    // purple.
    for (const auto& [code, look] : kLooks) {
        if (code == itemID) return look;
    }
    return PackType::Store_Purple;
}

PackType PackLookOf(CardType kind) {
    return kind == CardType::Tires ? PackType::Tires : kind == CardType::Kart ? PackType::Karts : PackType::Characters;
}

}  // namespace ZurazUdez
