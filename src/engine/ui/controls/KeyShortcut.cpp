// Makes a key press a button whenever a finger could: Return on a popup's or a screen's main button. The button is
// the one on this object, or the one that it names.
#include "engine/input/Input.h"
#include "engine/ui/controls/Button.h"

namespace Engine {

class KeyShortcut : public Component {
public:
    // After the input fields, which take the keys while they are edited, and before the game.
    static constexpr int kOrder = kEngineOrder + 1;

    static void Describe(Schema<KeyShortcut>& schema) {
        schema.Field("key", &KeyShortcut::key).Field("button", &KeyShortcut::button);
    }

private:
    void OnUpdate() override {
        if (!Input().WasPressed(key)) return;
        Button* target = button ? button.Get() : GetComponent<Button>();
        if (target && target->PressIfReachable()) Input().ConsumePress(key);
    }

    Key key = Key::Return;
    Ref<Button> button;
};

const Registered<KeyShortcut> registered;

}  // namespace Engine
