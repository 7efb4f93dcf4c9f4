// One line of text that the player types. A tap starts the editing; Return, Escape or a tap elsewhere ends it.
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

class Text;

enum class InputContent { Standard, Integer, Decimal, Password };

class InputField : public Selectable {
public:
    static void Describe(Schema<InputField>& schema);

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);
    Text* Placeholder() const { return placeholder; }

    bool IsEditing() const { return editing; }
    void BeginEditing();
    void EndEditing();

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;

    // These limit what is typed, not what code sets. A limit of 0 is none.
    InputContent contentType = InputContent::Standard;
    int characterLimit = 0;
    BoundSignal<std::string> onValueChanged, onEndEdit;
    // On Return, after onEndEdit.
    BoundSignal<std::string> onSubmit;

private:
    void Apply(const std::string& typed);
    void Apply(Key key);
    bool Accepts(char32_t character, std::u32string_view current) const;
    void Edit(std::u32string_view edited, size_t newCaret);
    void Show();

    std::string text;
    Ref<Text> label, placeholder;
    bool editing = false;
    size_t caret = 0;
    int64_t beganInFrame = 0;
};

}  // namespace Engine
