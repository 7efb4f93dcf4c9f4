/*
 * Carries a kart's setup through a remote call and turns it into the ticket from which the kart is
 * built. Writing and reading the arguments both go through the same tuple of fields, so the two
 * directions cannot disagree about the order. What arrives is checked in two steps: wrong types
 * are dropped when the arguments are read, and the contents of texts and numbers when the ticket
 * is filled.
 */
#include "multiplayer/kart/KartSetup.h"

#include "engine/core/Json.h"
#include "race/data/TeamComponents.h"

namespace ZurazUdez::MultiPlayer {
namespace {

// In the order of the call's arguments.
auto FieldsOf(auto& setup) {
    // Moving a field changes the call for every client, so sender and receiver need the same list.
    return std::tie(setup.characterIndex, setup.characterUpgradeInfo, setup.kartIndex, setup.kartUpgradeInfo,
                    setup.tiresIndex, setup.tiresUpgradeInfo, setup.avatarSkin, setup.kartCustomizationString,
                    setup.level, setup.xpString);
}

Unlockables UpgradesFromJson(std::string_view text) {
    const Json record = ParseJson(text);
    const auto count = [&](const char* stat) {
        const auto found = record.find(stat);
        if (found == record.end() || !found->is_number_integer()) return 0;
        // Clamped while still 64 bits wide, so that a huge number ends at kMaxUpgrades and does
        // not wrap when narrowed. A count of -3 becomes 0.
        return static_cast<int>(std::clamp<int64_t>(found->get<int64_t>(), 0, Unlockables::kMaxUpgrades));
    };
    return {.acceleration = count("acceleration"), .velocity = count("velocity"), .handling = count("handling")};
}

KartCustomizationMap CustomizationFromJson(std::string_view text) try {
    return KartCustomizationMap::FromJson(text);
} catch (const std::exception&) {
    return DefaultKartCustomization();
}

std::shared_ptr<TeamComponentData> UpgradedEntry(CardType kind, int index, std::string_view upgradeInfo) {
    // The upgrades, and later the skin and the customization, are written into this copy, since
    // the roster's entry is shared.
    auto entry =
        std::make_shared<TeamComponentData>(*TeamComponents::Instance()->Get(TeamPart::FromIndex(kind, index)));
    entry->SetUpgradeInformation(UpgradesFromJson(upgradeInfo));
    return entry;
}

}  // namespace

std::string UpgradesToJson(const Unlockables& upgrades) {
    const Json record = {{"name", upgrades.name},
                         {"acceleration", upgrades.acceleration},
                         {"velocity", upgrades.velocity},
                         {"handling", upgrades.handling}};
    return record.dump();
}

KartSetup KartSetup::FromArguments(std::span<const Protocol::Value> arguments) {
    KartSetup setup;
    size_t index = 0;
    // The index moves on even when an argument is missing or mistyped. That field keeps its
    // default and those after it still read their own places.
    const auto read = [&]<class T>(T& field) { field = Protocol::ValueAt<T>(arguments, index++).value_or(field); };
    std::apply([&](auto&... fields) { (read(fields), ...); }, FieldsOf(setup));
    return setup;
}

Protocol::Values KartSetup::ToArguments() const {
    return std::apply([](const auto&... fields) { return Protocol::Values{fields...}; }, FieldsOf(*this));
}

void KartSetup::FillTicket(TrackData& ticket) const {
    // Entry 0 is the default set, so the others move up by one: 0 becomes 1 and 98 becomes 99,
    // while -1, 99 and anything beyond give 0.
    const int tiresEntry = tiresIndex >= 0 && tiresIndex < kDefaultTiresNumber ? tiresIndex + 1 : 0;
    ticket.SetTeamSelection(UpgradedEntry(CardType::Character, characterIndex, characterUpgradeInfo),
                            UpgradedEntry(CardType::Kart, kartIndex, kartUpgradeInfo),
                            UpgradedEntry(CardType::Tires, tiresEntry, tiresUpgradeInfo));
    if (ticket.characterSelection->Part() == MiniCharacters::Avatar) ticket.characterSelection->AvatarSkin = avatarSkin;
    ticket.kartSelection->KartCustomization = CustomizationFromJson(kartCustomizationString);

    const auto parts = Split(xpString, ',');
    // A missing or unreadable part counts as 0: "120,300" gives 120, 300 and 0.
    const auto xp = [&](size_t index) { return index < parts.size() ? ParseNumber<int>(parts[index]).value_or(0) : 0; };
    ticket.SetPlayerLevel(std::max(level, 0), xp(0), xp(1), xp(2));
}

}  // namespace ZurazUdez::MultiPlayer
