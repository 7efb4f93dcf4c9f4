/*
 * Loads a roster entry, derives its identity from its name, and answers for its texts and stat
 * points. Identify runs once the fields are read. SetUpgradeInformation then stores totals in
 * baseStatsInfo, which the upgraded queries prefer to the authored base, and TeamPoints averages
 * those queries over three entries.
 */
#include "race/data/TeamComponentData.h"

#include "framework/localization/Localization.h"
#include "progression/hub/Unlockables.h"

namespace ZurazUdez {

namespace {

constexpr std::string_view kNamesSheet = "CHARACTERS";
constexpr std::string_view kPowerupsSheet = "POWERUPS";

const Registered<TeamComponentData> registered;

}  // namespace

void TeamComponentData::Describe(Schema<TeamComponentData>& schema) {
    using Data = TeamComponentData;
    schema.Required("teamName", &Data::teamName).Required("localizationKey", &Data::localizationKey);
    schema.Field("meshObject", &Data::meshObject)
        .Field("standingObject", &TeamComponentData::standingObject)
        .Field("characterPowerup", &Data::characterPowerup);
    schema.Field("characterColor", &Data::characterColor).Field("characterIcon", &Data::characterIcon);
    schema.Field("card", &Data::card).Field("teamIcon", &Data::teamIcon).Field("powerupIcon", &Data::powerupIcon);
    schema.Field("powerupKey", &Data::powerupKey).Field("characterType", &Data::characterType);
    schema.Field("priceInGems", &Data::priceInGems).Field("baseVelocity", &Data::baseVelocity);
    schema.Field("baseAcceleration", &Data::baseAcceleration).Field("baseHandling", &Data::baseHandling);
    schema.AfterLoad(&Data::Identify);
}

// Until this has run, part holds its default, whatever the name says. A name outside the roster
// throws, so a misspelt entry stops the load instead of passing for that default.
void TeamComponentData::Identify() {
    const std::optional<TeamPart> named = TeamPart::FromName(teamName);
    if (!named) throw ContentError(fmt::format("'{}' is not in the roster", teamName));
    part = *named;
    teamType = part.Kind();
    id = std::to_string(teamType == CardType::Tires ? part.Value() : part.Number());
}

const std::string& TeamComponentData::DisplayName() const {
    return Localization::GetLocalizedString(localizationKey, kNamesSheet);
}

const std::string& TeamComponentData::GetPowerupName() const {
    return Localization::GetLocalizedString(powerupKey, kPowerupsSheet);
}

const std::string& TeamComponentData::GetPowerupDescription() const {
    // The description shares the name's sheet and differs only by the suffix, so a key "BOMB"
    // needs both "BOMB" and "BOMB_DESCRIPTION" there.
    return Localization::GetLocalizedString(powerupKey + "_DESCRIPTION", kPowerupsSheet);
}

void TeamComponentData::SetUpgradeInformation(const Unlockables& upgrades) {
    // Sums start from the authored base and not from earlier totals, so a repeated call replaces
    // and does not pile up: base 3 with upgrade 2 stays 5.
    baseStatsInfo = {baseVelocity + upgrades.velocity, baseAcceleration + upgrades.acceleration,
                     baseHandling + upgrades.handling};
}

int TeamComponentData::GetBaseInformationByType(EStat stat) const {
    return UpgradeInformation{baseVelocity, baseAcceleration, baseHandling}.Points(stat);
}

int TeamComponentData::GetUpgradeInformationByType(EStat stat) const {
    return baseStatsInfo ? baseStatsInfo->Points(stat) : GetBaseInformationByType(stat);
}

void TeamComponentData::PrintStats() const {
    Log::Debug("{} || {} || {}", GetUpgradeInformationByType(EStat::Velocity),
               GetUpgradeInformationByType(EStat::Acceleration), GetUpgradeInformationByType(EStat::Handling));
}

float TeamPoints(const TeamComponentData& character, const TeamComponentData& kart, const TeamComponentData& tires,
                 EStat stat) {
    // The float divisor keeps the fraction: points of 4, 5 and 5 give about 4.67, where whole
    // division would give 4.
    return (character.GetUpgradeInformationByType(stat) + kart.GetUpgradeInformationByType(stat) +
            tires.GetUpgradeInformationByType(stat)) /
           3.f;
}

}  // namespace ZurazUdez
