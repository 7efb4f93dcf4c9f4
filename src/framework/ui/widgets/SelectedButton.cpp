/*
 * Switches the button and its two state objects together, so that after a call exactly one of them
 * is active. All three references are required and are used without a check.
 */
#include "framework/ui/widgets/SelectedButton.h"

namespace Framework::inline UI {

const Registered<SelectedButton> registered;

void SelectedButton::Describe(Schema<SelectedButton>& schema) {
    schema.Required("btnComponent", &SelectedButton::btnComponent)
        .Required("selectedState", &SelectedButton::selectedState)
        .Required("selectState", &SelectedButton::selectState);
}

void SelectedButton::SetInteractable(bool interactable) {
    btnComponent->SetInteractable(interactable);
    selectState->SetActive(interactable);
    selectedState->SetActive(!interactable);
}

}  // namespace Framework::inline UI
