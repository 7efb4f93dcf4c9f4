/*
 * Answers from the list of elements now shown, by casting rays at sample points as a touch would.
 * A control counts as reachable only if some sample leads to it through everything that may cover
 * it. Each query gathers the list afresh, so results describe the moment of the call.
 */
#include "engine/ui/Queries.h"

#include "engine/ui/ShownElements.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/pointer/EventSystem.h"

namespace Engine {
namespace {

bool IsLiveControl(const SceneObject& object) {
    const auto* control = object.GetComponent<Selectable>();
    // An object without a Selectable counts if a press on it is handled by itself and not by
    // another.
    return control ? control->IsInteractable() : PressTarget(&object) == &object;
}

std::optional<Vec2> FindTapPoint(const ShownElement& control, std::span<const ShownElement> shown) {
    // The middle is tried first and the rims last, 25 points in all. A gap that lies between them
    // goes unnoticed.
    constexpr std::array kPlaces{0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
    const Rect box = control.VisibleBox();
    if (box.IsEmpty()) return std::nullopt;
    for (const float y : kPlaces) {
        for (const float x : kPlaces) {
            const Vec2 point = box.min + box.Size() * Vec2(x, y);
            if (PressTarget(Raycast(shown, point)) == control.object) return point;
        }
    }
    return std::nullopt;
}

std::string FirstText(SceneObject& object) {
    for (const Text* label : object.GetComponentsInChildren<Text>()) {
        if (label->IsEnabled() && !label->GetText().empty()) return label->GetText();
    }
    return {};
}

}  // namespace

std::vector<ReachableControl> ReachableControls() {
    const std::vector<ShownElement> shown = ShownOnScreen();
    std::vector<ReachableControl> controls;
    for (const ShownElement& element : shown) {
        if (!IsLiveControl(*element.object)) continue;
        if (const auto point = FindTapPoint(element, shown)) {
            controls.push_back({element.object, FirstText(*element.object), element.VisibleBox(), *point});
        }
    }
    return controls;
}

std::optional<Vec2> TapPoint(const SceneObject& control) {
    const std::vector<ShownElement> shown = ShownOnScreen();
    const auto element = std::ranges::find(shown, &control, &ShownElement::object);
    // The end check comes first, since an object that is not shown has no element to follow.
    return element != shown.end() && IsLiveControl(control) ? FindTapPoint(*element, shown) : std::nullopt;
}

void ScrollIntoView(SceneObject& object) {
    // Goes from the innermost view outwards, and asks each to reveal the object itself, not the
    // view inside it.
    for (SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (auto* view = above->GetComponent<ScrollView>()) view->Reveal(RectTransform::Of(object));
    }
}

std::vector<Text*> VisibleTexts() {
    std::vector<Text*> labels;
    for (const ShownElement& element : ShownOnScreen()) {
        // Only the graphic that an object shows is considered, and one that is faded out, empty or
        // clipped away is left out.
        Text* label = element.graphic ? As<Text>(*element.graphic) : nullptr;
        if (label && !label->GetText().empty() && element.color.a > 0 && !element.VisibleBox().IsEmpty()) {
            labels.push_back(label);
        }
    }
    return labels;
}

}  // namespace Engine
