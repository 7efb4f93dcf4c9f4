// Lets the keyboard type on a keypad of buttons: each character typed presses the button below this object that is
// named after it, behind a prefix ("Digit7"), and Backspace presses the eraser, in the order typed, whenever a finger
// could press them.
#include "engine/input/Input.h"
#include "engine/ui/controls/Button.h"

namespace Engine {

class KeypadKeys : public Component {
public:
    // With the other shortcuts, after the input fields.
    static constexpr int kOrder = kEngineOrder + 1;

    static void Describe(Schema<KeypadKeys>& schema) {
        schema.Field("prefix", &KeypadKeys::prefix).Required("eraser", &KeypadKeys::eraser);
    }

private:
    void OnUpdate() override {
        for (const Keystroke& keystroke : Input().Keystrokes()) {
            if (const Key* key = std::get_if<Key>(&keystroke)) {
                if (*key == Key::Backspace) Press(eraser.Get());
            } else {
                for (const char character : std::get<std::string>(keystroke)) Press(KeyFor(character));
            }
        }
    }

    Button* KeyFor(char character) const {
        const SceneObject* key = Object().FindDescendant(prefix + character);
        return key ? key->GetComponent<Button>() : nullptr;
    }

    static void Press(Button* key) {
        if (key) key->PressIfReachable();
    }

    std::string prefix;
    Ref<Button> eraser;
};

const Registered<KeypadKeys> registered;

}  // namespace Engine
