// Makes the back key press the button on this object, whenever a finger could. Put it on a popup's way out: the key
// then closes the popup that is on top, and goes no further.
#include "engine/input/Input.h"
#include "engine/ui/Queries.h"
#include "engine/ui/controls/Button.h"

namespace Engine {

class BackKeyShortcut : public Component {
public:
    // After the input fields, which take the key while they are edited, and before the game.
    static constexpr int kOrder = kEngineOrder + 1;

private:
    void OnUpdate() override {
        if (!Input().WasPressed(Key::Escape) || !TapPoint(Object())) return;
        Input().ConsumePress(Key::Escape);
        RequireComponent<Button>().onClick();
    }
};

const Registered<BackKeyShortcut> registered;

}  // namespace Engine
