/*
 * Measures the open height once, then animates the layout element's minimum height between that
 * and 0. The layout group is needed just for the measuring.
 */
#include "framework/ui/widgets/SubMenu.h"

#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineLayoutGroup.h"
#include "framework/tweening/Tweens.h"

namespace Framework::inline UI {

const Registered<SubMenu> registered;

void SubMenu::Describe(Schema<SubMenu>& schema) {
    schema.Field("transitionDuration", &SubMenu::transitionDuration)
        .Method("Toggle", &SubMenu::Toggle)
        .Method("Expand", &SubMenu::Expand)
        .Method("Collapse", &SubMenu::Collapse);
}

void SubMenu::OnCreate() {
    // On from creation, so that the contents can size the object before OnStart measures it.
    RequireComponent<VerticalLayoutGroup>().SetEnabled(true);
}

void SubMenu::OnStart() {
    // Must be read before the group is switched off and the height drops to 0.
    uncollapsedHeight = RectTransform::Of(Object()).Size().y;
    RequireComponent<VerticalLayoutGroup>().SetEnabled(false);
    RequireComponent<LayoutElement>().minHeight = 0;
}

void SubMenu::Fold(bool expand) {
    expanded = expand;
    StopAllRoutines();
    const Ref<LayoutElement> element = &RequireComponent<LayoutElement>();
    // It starts from the present height, so a toggle halfway through turns back from where it is.
    Tweens::TweenFloat(*this, element->minHeight, expand ? uncollapsedHeight : 0,
                       {.duration = transitionDuration, .easeType = EEaseType::EaseInOutQuad},
                       [element](float height) { element->minHeight = height; });
}

}  // namespace Framework::inline UI
