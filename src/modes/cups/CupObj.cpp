/*
 * Draws one cup's card from what CupSystem tells it. The card has no separate field for being
 * locked: SetLockedData turns the cup's icon off, and SetBarrels reads that to choose its text, so
 * SetLockedData has to come first. A locked card is not turned back into an open one here.
 */
#include "modes/cups/CupObj.h"

#include "engine/animation/Animator.h"
#include "modes/cups/CupsPlayed.h"

namespace ZurazUdez {

const Registered<CupObj> registered;

void CupObj::Describe(Schema<CupObj>& schema) {
    schema.Required("cupName", &CupObj::cupName)
        .Required("cupIcon", &CupObj::cupIcon)
        .Required("cupButton", &CupObj::cupButton)
        .Required("requirements", &CupObj::requirements)
        .Required("requiredBarrels", &CupObj::requiredBarrels)
        .Required("barrelsProgress", &CupObj::barrelsProgress);
}

void CupObj::SetProgressData(const std::string& name, std::shared_ptr<const Sprite> cupLogo) {
    cupName->SetText(name);
    cupIcon->SetSprite(std::move(cupLogo));
}

void CupObj::SetLockedData(int reqBarrels, std::shared_ptr<const Sprite> lockedIcon) {
    // Kept because SetBarrels shows it later as the target.
    requiBarrels = reqBarrels;
    requiredBarrels->SetText(std::to_string(reqBarrels));
    Image& card = RequireComponent<Image>();
    card.SetSprite(std::move(lockedIcon));
    // The card was tinted before it was found to be locked, and that tint would colour the lock
    // sprite too.
    card.SetColor(Color::White());
    cupIcon->SetEnabled(false);
}

void CupObj::SetBarrels(int numBarrels, int playerGoldBarrels) {
    constexpr int kAllBarrels = CupsPlayed::kTrackCount * TracksStatus::kMaxGoldBarrels;
    barrelsProgress->SetText(cupIcon->IsEnabled() ? fmt::format("{}/{}", numBarrels, kAllBarrels)
                                                  : fmt::format("{0}/{1}", playerGoldBarrels, requiBarrels));
}

void CupObj::SetCanUnlock(bool value) {
    canUnlock = value;
    // Applies the flag at once; later enables apply it again from the field.
    OnEnable();
}

// An animator forgets its parameters while the list is hidden.
void CupObj::OnEnable() {
    RequireComponent<Animator>().SetBool("canUnlock", canUnlock);
}

void CupObj::ToggleRequirements(bool state) {
    // A second press during the hint would start another routine, and the first one to end would
    // hide the hint early.
    cupButton->SetInteractable(!state);
    requirements->SetActive(state);
}

}  // namespace ZurazUdez
