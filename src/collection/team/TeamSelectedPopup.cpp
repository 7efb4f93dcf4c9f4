// A popup with the cards of the equipped team.
#include "engine/ui/Image.h"
#include "progression/hub/LevelManager.h"
#include "race/data/TeamComponents.h"

namespace ZurazUdez {

// Reads the player's team on each Setup and keeps no copy, so a change of team shows the next time
// the popup is set up, not while it is open.
class TeamSelectedPopup : public Component {
public:
    static void Describe(Schema<TeamSelectedPopup>& schema) {
        schema.Required("root", &TeamSelectedPopup::root)
            .Required("characterIcon", &TeamSelectedPopup::characterIcon)
            .Required("kartIcon", &TeamSelectedPopup::kartIcon)
            .Required("tiresIcon", &TeamSelectedPopup::tiresIcon);
        schema.Method("Setup", &TeamSelectedPopup::Setup).Method("Close", &TeamSelectedPopup::Close);
    }

    void Setup() {
        // Looks up the equipped part by kind, so one lambda serves the three icons.
        const auto cardOf = [](CardType kind) {
            return TeamComponents::Instance()->Equipped(LevelManager::Instance()->GetPlayerTeam(), kind)->card;
        };
        characterIcon->SetSprite(cardOf(CardType::Character));
        kartIcon->SetSprite(cardOf(CardType::Kart));
        tiresIcon->SetSprite(cardOf(CardType::Tires));
        // Shown last, once the three sprites are in place, so cards from an earlier opening do not
        // appear first.
        root->SetActive(true);
    }

    void Close() { root->SetActive(false); }

private:
    Ref<SceneObject> root;
    Ref<Image> characterIcon, kartIcon, tiresIcon;
};

const Registered<TeamSelectedPopup> registered;

}  // namespace ZurazUdez
