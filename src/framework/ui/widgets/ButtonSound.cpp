/*
 * Passes a press on to the audio manager, provided that the object has a control and it is
 * interactable.
 */
#include "framework/ui/widgets/ButtonSound.h"

#include "engine/ui/controls/Selectable.h"
#include "framework/audio/AudioManager.h"

namespace Framework::inline UI {

const Registered<ButtonSound> registered;

void ButtonSound::Describe(Schema<ButtonSound>& schema) {
    schema.Field("audioClip", &ButtonSound::audioClip);
}

void ButtonSound::OnPointerDown(const PointerEvent&) {
    const auto* control = GetComponent<Selectable>();
    // An object without a Selectable stays silent, just like one that is disabled.
    if (control && control->IsInteractable()) AudioManager::Instance()->Play2DClip(audioClip);
}

}  // namespace Framework::inline UI
