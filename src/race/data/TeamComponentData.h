// One entry of the roster: a character, a kart or a set of tires, authored as "Team/<its name>".
// Entries are shared: what is written into one before a race stays there until it is written again.
#pragma once

#include "collection/cards/TeamPart.h"
#include "collection/kart/KartCustomization.h"
#include "engine/Vocabulary.h"
#include "engine/content/LazyTemplate.h"
#include "engine/content/Schema.h"
#include "engine/render/Sprite.h"
#include "race/data/UpgradeInformation.h"

namespace ZurazUdez {

struct Unlockables;

class TeamComponentData {
public:
    static void Describe(Schema<TeamComponentData>& schema);

    TeamPart Part() const { return part; }
    // In the current language.
    const std::string& DisplayName() const;
    const std::string& GetPowerupName() const;
    const std::string& GetPowerupDescription() const;

    void SetUpgradeInformation(const Unlockables& upgrades);
    int GetBaseInformationByType(EStat stat) const;
    // The base points while no upgrades have been set.
    int GetUpgradeInformationByType(EStat stat) const;
    void PrintStats() const;

    // The entry's name, "Tulso Character". The next two follow from it.
    std::string teamName;
    // The card number of a character or a kart; the MiniTires value of tires.
    std::string id;
    CardType teamType = CardType::Character;
    // The driver, the kart's body, or one wheel.
    LazyTemplate meshObject;
    // A character on its feet, for the preview stage.
    LazyTemplate standingObject;
    LazyTemplate characterPowerup;
    Color characterColor;
    // A face, the card's artwork, the picture on team widgets, and the special item's icon.
    std::shared_ptr<const Sprite> characterIcon, card, teamIcon, powerupIcon;
    std::string localizationKey, powerupKey;
    CharacterType characterType = CharacterType::Classic;
    int priceInGems = 100;
    int baseVelocity = 0, baseAcceleration = 0, baseHandling = 0;

    // Filled before a race.
    std::optional<UpgradeInformation> baseStatsInfo;
    std::string AvatarSkin;
    KartCustomizationMap KartCustomization = DefaultKartCustomization();

private:
    void Identify();

    TeamPart part = MiniCharacters::Avatar;
};

// What a team races with: the mean of its entries' upgraded points.
float TeamPoints(const TeamComponentData& character, const TeamComponentData& kart, const TeamComponentData& tires,
                 EStat stat);

}  // namespace ZurazUdez
