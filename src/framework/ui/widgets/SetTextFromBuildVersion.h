// Shows the game's version in the label on its object.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/scene/Component.h"

namespace Framework::inline UI {

class SetTextFromBuildVersion : public Component {
    void OnStart() override;
};

}  // namespace Framework::inline UI
