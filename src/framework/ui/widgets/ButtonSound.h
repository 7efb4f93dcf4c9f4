// Plays a sound when the control on its object is pressed.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace Framework::inline UI {

class ButtonSound : public Component, public PressHandler {
public:
    static void Describe(Schema<ButtonSound>& schema);

    void OnPointerDown(const PointerEvent&) override;

    std::shared_ptr<AudioClip> audioClip;
};

}  // namespace Framework::inline UI
