// A button that reads "select" while it can be pressed, and "selected" while it cannot.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/ui/controls/Button.h"

namespace Framework::inline UI {

class SelectedButton : public Component {
public:
    static void Describe(Schema<SelectedButton>& schema);

    void SetInteractable(bool interactable);

    Ref<Button> btnComponent;
    Ref<SceneObject> selectedState, selectState;
};

}  // namespace Framework::inline UI
