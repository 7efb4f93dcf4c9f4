/*
 * Makes one button per listed effect at start. A click clears and switches off the whole list,
 * then switches the clicked effect on.
 */
#include "race/track/bezier/ParticleSelector.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace ZurazUdez {

const Registered<ParticleSelector> registered;

void ParticleSelector::Describe(Schema<ParticleSelector>& schema) {
    schema.Field("splineParticleSystems", &ParticleSelector::splineParticleSystems)
        .Required("buttonTemplate", &ParticleSelector::buttonTemplate)
        .Required("list", &ParticleSelector::list);
}

void ParticleSelector::OnStart() {
    for (const Ref<SceneObject>& effect : splineParticleSystems) {
        Button& button = Instantiate(*buttonTemplate, list.Get());
        if (Text* label = button.Object().GetComponentInChildren<Text>()) label->SetText(effect->Name());
        // The handler holds its own copy of the reference, so a later click does not depend on the
        // list's storage staying where it is.
        button.onClick.Add(this, [this, effect] { Show(*effect); });
    }
}

void ParticleSelector::Show(SceneObject& chosen) {
    for (const Ref<SceneObject>& effect : splineParticleSystems) {
        for (ParticleSystem* particles : effect->GetComponentsInChildren<ParticleSystem>()) particles->Clear();
        effect->SetActive(false);
    }
    // Comes after the loop, which has switched off the chosen effect as well when it is in the
    // list.
    chosen.SetActive(true);
}

}  // namespace ZurazUdez
