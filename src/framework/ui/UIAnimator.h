// Plays all the UIAnimations that lie below it when it is created, each delayed by its place on the screen.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/scene/Component.h"

namespace Engine {
class LayoutGroup;
}

namespace Framework::inline UI {

class UIAnimation;

enum class EUIAnimatorSorting {
    None,
    TopToBottom,
    BottomToTop,
    LeftToRight,
    RightToLeft,
    CenterToEdges,
    EdgesToCenter
};

class UIAnimator : public Component {
public:
    static void Describe(Schema<UIAnimator>& schema);

    // After a delay in scaled seconds.
    void AnimateForward(float delay) { StartRoutine(AnimateAfter(delay, false)); }
    void AnimateBackward(float delay) { StartRoutine(AnimateAfter(delay, true)); }
    // Each element raises its OutAction at the end, in both directions.
    void Animate(bool reverse);
    void StopBackwardRun();
    void Initialize();
    void SetLayoutGroupsEnabled(bool isEnabled);

    EUIAnimatorSorting sortingMode = EUIAnimatorSorting::None;
    // The seconds between the first element's start and the last one's.
    float gloabalDuration = 1;
    bool animateOnEnable = true;

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine AnimateAfter(float delay, bool reverse);
    // 0..1.
    float Stagger(Vec3 position) const;

    std::vector<Ref<UIAnimation>> uiAnimations;
    std::vector<Ref<LayoutGroup>> layoutGroups;
    Bounds box;
    std::vector<RoutineHandle> backwardRun;
};

}  // namespace Framework::inline UI
