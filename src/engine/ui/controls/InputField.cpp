/*
 * Edits a text with the keys while `editing` is set. The text is kept as UTF-8 but the caret
 * counts characters, so each edit decodes the text, changes it and hands it to `Edit`, which
 * stores it, limits the caret, refreshes the label and signals a change. A press or `BeginEditing`
 * starts this; Return, Escape, a press elsewhere or the loss of interactability ends it through
 * `EndEditing`.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"

namespace Engine {
namespace {

const Registered<InputField> registered;

// However much is pasted into a field with no limit of its own.
constexpr int kLongestText = 500;

}  // namespace

void InputField::Describe(Schema<InputField>& schema) {
    schema.Inherit<Selectable>()
        .Field("text", &InputField::text)
        .Required("label", &InputField::label)
        .Field("placeholder", &InputField::placeholder)
        .Field("contentType", &InputField::contentType)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Field("onSubmit", &InputField::onSubmit)
        .Method("BeginEditing", &InputField::BeginEditing);
}

void InputField::OnCreate() {
    Selectable::OnCreate();
    // Typed text must not be read as tags.
    label->markup = false;
    Show();
}

void InputField::SetText(std::string_view value) {
    if (value == text) return;
    SetTextWithoutNotify(value);
    onValueChanged(text);
}

void InputField::SetTextWithoutNotify(std::string_view value) {
    text = value;
    // Code points, not bytes: "é" can be two bytes but one step of the caret.
    caret = DecodeUtf8(text).size();
    Show();
}

void InputField::BeginEditing() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    for (InputField* other : FindComponents<InputField>()) {
        if (other != this) other->EndEditing();
    }
    editing = true;
    // Keeps `OnUpdate` from taking the press that began the editing for one elsewhere.
    beganInFrame = Time::Frame();
    SetTextWithoutNotify(text);
}

void InputField::EndEditing() {
    // Clearing the flag first makes a second call do nothing, so `onEndEdit` fires once per
    // editing.
    if (!std::exchange(editing, false)) return;
    Show();
    onEndEdit(text);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Being disabled ends the editing without `onEndEdit`.
    if (std::exchange(editing, false) && label) label->SetCaret(std::nullopt);
}

void InputField::OnPointerDown(const PointerEvent& event) {
    const bool wasEditing = editing;
    BeginEditing();
    // The first press leaves the caret at the end; only later ones place it.
    if (wasEditing) Edit(DecodeUtf8(text), label->CaretNear(label->Frame().ScreenToLocal(event.position)));
}

void InputField::OnUpdate() {
    if (!editing) return;
    if (!IsInteractable() || (Input().WasPointerPressed() && Time::Frame() != beganInFrame)) return EndEditing();
    for (const Keystroke& keystroke : Input().Keystrokes()) {
        // An earlier keystroke of the same frame may have ended the editing; the rest are then
        // dropped.
        if (editing) std::visit([this](const auto& stroke) { Apply(stroke); }, keystroke);
    }
}

void InputField::Apply(const std::string& typed) {
    std::u32string edited = DecodeUtf8(text);
    const int limit = characterLimit > 0 ? characterLimit : kLongestText;
    for (const char32_t character : DecodeUtf8(typed)) {
        // Tested against what is already in: "1.2.3" pasted into an empty Decimal field becomes
        // "1.23".
        if (std::ssize(edited) < limit && Accepts(character, edited)) edited.insert(caret++, 1, character);
    }
    Edit(edited, caret);
}

void InputField::Apply(Key key) {
    // A field that has nothing of its own to do with Return leaves it to the main button of the popup or screen.
    if (key != Key::Return || onSubmit.HasListeners()) Input().ConsumePress(key);
    std::u32string edited = DecodeUtf8(text);
    // `caret` is unsigned, so 0 must not be lowered.
    const size_t before = caret > 0 ? caret - 1 : 0;
    switch (key) {
        case Key::Left: return Edit(edited, before);
        // `Edit` brings the caret back to the end if this goes past it.
        case Key::Right: return Edit(edited, caret + 1);
        case Key::Home: return Edit(edited, 0);
        case Key::End: return Edit(edited, edited.size());
        case Key::Backspace: return Edit(edited.erase(before, caret - before), before);
        case Key::Delete: return Edit(edited.erase(caret, 1), caret);
        case Key::Escape: return EndEditing();
        // `onEndEdit` comes before `onSubmit`.
        case Key::Return: EndEditing(); return onSubmit(text);
        default: return;
    }
}

bool InputField::Accepts(char32_t character, std::u32string_view current) const {
    if (contentType == InputContent::Password) return character >= U' ';
    if (contentType == InputContent::Standard) return character >= U' ' && Font::Get(label->font).Has(character);
    // Only numbers get this far, and nothing goes in front of a leading minus.
    if (caret == 0 && current.starts_with(U'-')) return false;
    if (character == U'-') return caret == 0;
    if (character == U'.') return contentType == InputContent::Decimal && current.find(U'.') == current.npos;
    return character >= U'0' && character <= U'9';
}

void InputField::Edit(std::u32string_view edited, size_t newCaret) {
    const std::string previous = std::exchange(text, EncodeUtf8(edited));
    caret = std::min(newCaret, edited.size());
    Show();
    if (text != previous) onValueChanged(text);
}

void InputField::Show() {
    // One dot per character, so the caret's index fits the label too.
    label->SetText(contentType == InputContent::Password ? EncodeUtf8(std::u32string(DecodeUtf8(text).size(), U'•'))
                                                         : text);
    label->SetCaret(editing ? std::optional(caret) : std::nullopt);
    if (placeholder) placeholder->SetEnabled(text.empty());
}

}  // namespace Engine
