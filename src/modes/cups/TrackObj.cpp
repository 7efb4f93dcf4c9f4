/*
 * Fills in one race card of a cup from values that the caller passes. The card decides nothing
 * itself: the caller chooses between the locked look and the barrels won. SetLockedData and
 * SetAchievedBarrels only add their marks, and nothing here takes them back.
 */
#include "modes/cups/TrackObj.h"

namespace ZurazUdez {

const Registered<TrackObj> registered;

void TrackObj::Describe(Schema<TrackObj>& schema) {
    schema.Required("trackName", &TrackObj::trackName)
        .Required("entryBarrels", &TrackObj::entryBarrels)
        .Required("requiredBarrels", &TrackObj::requiredBarrels)
        .Required("trackIMG", &TrackObj::trackIMG)
        .Required("trackFrame", &TrackObj::trackFrame)
        .Required("modeIcon", &TrackObj::modeIcon)
        .Required("trackButton", &TrackObj::trackButton)
        .Required("entryButton", &TrackObj::entryButton)
        .Required("entryObject", &TrackObj::entryObject)
        .Required("requirements", &TrackObj::requirements)
        .Required("achievedBarrelsContainer", &TrackObj::achievedBarrelsContainer);
}

void TrackObj::SetTrackInfo(const std::string& name) {
    trackName->SetText(name);
    trackIMG->SetColor(Color::White());
}

void TrackObj::SetLockedData(int barrels) {
    for (Text* label : {entryBarrels, requiredBarrels}) label->SetText(std::to_string(barrels));
    entryObject->SetActive(true);
    trackButton->SetInteractable(false);
}

// Barrels light up by their place among the children: with 2, children 0 and 1 turn white and
// child 2 keeps its colour.
void TrackObj::SetAchievedBarrels(int nGB) {
    for (SceneObject* barrel : achievedBarrelsContainer->Children()) {
        if (barrel->SiblingIndex() < nGB) barrel->RequireComponent<Image>().SetColor(Color::White());
    }
}

// While the requirements show, the button over the card takes no press; hiding them frees it
// again.
void TrackObj::ToggleRequirements(bool state) {
    entryButton->SetInteractable(!state);
    requirements->SetActive(state);
}

}  // namespace ZurazUdez
