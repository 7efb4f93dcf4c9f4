// Once a day, before a campaign race: a character, a kart and tires that the player lacks, each lent for an advert.
// What is lent goes into the race's ticket alone; the saved team stays as it is.
#pragma once

#include "collection/cards/TeamPart.h"
#include "engine/Vocabulary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ZurazUdez {

struct PlayerLevelData;

// What can be lent of a kind, in the roster's order: nothing owned, and nothing that is sold only in a special pack.
std::vector<TeamPart> OfferCandidates(const PlayerLevelData& level, CardType kind);

class TeamOffer : public Component {
public:
    static void Describe(Schema<TeamOffer>& schema);

    // The tutorial is over, and the last offer is a day old.
    static bool IsDue();

    // For the race launcher's ticket. With nothing to offer the race starts at once. A bundle lends all for one advert.
    void Setup(bool asBundle);
    void WaitForAd();
    // `slot` counts the character, the kart and the tires from 0; any other number is an advert that was skipped.
    void SelectTeam(int slot);
    void StartRace();

private:
    struct Slot {
        static void Describe(Schema<Slot>& schema);

        CardType kind = CardType::Character;
        Ref<SceneObject> teamContainer, watchAdButton, selected;
        // The part on offer, and the one that will race.
        Ref<Image> icon, teamIcon;
        Ref<Text> name;

        std::optional<TeamPart> offered;
        bool isLent = false;
    };

    void ShowSlot(const Slot& slot, bool hasAdButton);
    void Lend(Slot& slot);

    Ref<SceneObject> root, closeBtn;
    std::vector<Slot> slots;
    bool isBundle = false;
};

}  // namespace ZurazUdez
