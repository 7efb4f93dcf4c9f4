/*
 * Starts a group of UIAnimations, each after a delay that depends on where it stands. OnCreate
 * gathers the elements and a box around their positions, Stagger turns a place in that box into a
 * share from 0 to 1, and Animate passes that share on to Play as extra delay. Handles of reverse
 * runs are kept so that a later show can stop them.
 */
#include "framework/ui/UIAnimator.h"

#include "engine/ui/layout/LayoutGroup.h"
#include "framework/ui/UIAnimation.h"

namespace Framework::inline UI {
namespace {

const Registered<UIAnimator> registered;

Vec3 PositionOf(const UIAnimation& element) {
    return RectTransform::Of(element.Object()).WorldPosition();
}

}  // namespace

void UIAnimator::Describe(Schema<UIAnimator>& schema) {
    schema.Field("sortingMode", &UIAnimator::sortingMode)
        .Field("gloabalDuration", &UIAnimator::gloabalDuration)
        .Field("animateOnEnable", &UIAnimator::animateOnEnable)
        .Method("AnimateForward", &UIAnimator::AnimateForward)
        .Method("AnimateBackward", &UIAnimator::AnimateBackward)
        .Method("Animate", &UIAnimator::Animate);
}

void UIAnimator::OnCreate() {
    // Inactive elements are included because the list is made only once.
    for (UIAnimation* element : Object().GetComponentsInChildren<UIAnimation>(Inactive::Include)) {
        uiAnimations.emplace_back(element);
        box.Include(PositionOf(*element));
    }
    // The box has to be complete by now, since this can shift elements by their outOffset.
    Initialize();
    for (LayoutGroup* group : Object().GetComponentsInChildren<LayoutGroup>()) layoutGroups.emplace_back(group);
    RectTransform::Of(Object()).LayOutNow();
}

void UIAnimator::OnEnable() {
    if (animateOnEnable) AnimateForward(0);
}

Routine UIAnimator::AnimateAfter(float delay, bool reverse) {
    co_await Seconds(delay);
    Animate(reverse);
}

void UIAnimator::Animate(bool reverse) {
    // Drops the finished runs, so the list does not grow with each hide.
    std::erase_if(backwardRun, [](const RoutineHandle& run) { return !run.IsRunning(); });
    for (UIAnimation* element : uiAnimations) {
        if (!element || element->ignoreUIAnimator) continue;
        const float stagger = Stagger(PositionOf(*element));
        element->UpdateDelegate(0);
        // With a gloabalDuration of 2, a stagger of 0.25 adds half a second to the element's own
        // delay.
        const RoutineHandle run = element->Play(reverse, stagger * gloabalDuration, element->OutAction);
        if (reverse) backwardRun.push_back(run);
    }
}

void UIAnimator::StopBackwardRun() {
    // The list is emptied as it is taken, so a second call finds nothing to stop. A stopped run
    // does not raise its OutAction.
    for (const RoutineHandle& run : std::exchange(backwardRun, {})) run.Stop();
}

void UIAnimator::Initialize() {
    for (UIAnimation* element : uiAnimations) {
        if (element) element->Initialize();
    }
}

void UIAnimator::SetLayoutGroupsEnabled(bool isEnabled) {
    for (LayoutGroup* group : layoutGroups) {
        if (group) group->SetEnabled(isEnabled);
    }
}

float UIAnimator::Stagger(Vec3 position) const {
    // The greatest distance is from the centre to a corner, so an element at the centre gets 0 and
    // one in a corner 1 when sorting outwards.
    const float maxDistance = Length(box.Extents()), distance = Distance(position, box.Center());
    using enum EUIAnimatorSorting;
    switch (sortingMode) {
        // Swapping the ends turns the order round. In a box from y = 0 to 200, an element at 150
        // gets 0.25 from the top and 0.75 from the bottom.
        case TopToBottom: return InverseLerp(box.max.y, box.min.y, position.y);
        case BottomToTop: return InverseLerp(box.min.y, box.max.y, position.y);
        case LeftToRight: return InverseLerp(box.min.x, box.max.x, position.x);
        case RightToLeft: return InverseLerp(box.max.x, box.min.x, position.x);
        case CenterToEdges: return InverseLerp(0, maxDistance, distance);
        case EdgesToCenter: return InverseLerp(maxDistance, 0, distance);
        // With no sorting, all elements get the same start, apart from their own delays.
        default: return 0;
    }
}

}  // namespace Framework::inline UI
