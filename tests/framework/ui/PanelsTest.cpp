/*
 * Shows and hides panels under awkward timing and checks that their events, visibility and layout
 * come out right. Panels are built from YAML on a canvas and are often inactive, so they are found
 * through a helper that includes inactive objects. Most tests start an action, let time pass and
 * look at the settled result; some also look right after the call, while a transition is still
 * under way.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/ui/Panel.h"
#include "framework/ui/PopupPanel.h"
#include "framework/ui/UIAnimation.h"
#include "framework/ui/UIAnimator.h"
#include "support/UiTest.h"

namespace Framework {
namespace {

using Panels = UiTest;

template <class T>
std::vector<T*> All(SceneObject& canvas) {
    // Hidden panels are inactive and a plain search would miss them.
    return canvas.GetComponentsInChildren<T>(Inactive::Include);
}

TEST_F(Panels, APopupMovesItsWindowDimsAndReportsEachMomentOnce) {
    PopupPanel& popup = *All<PopupPanel>(Show(R"(
- PopupPanel: {startsHidden: true, panelRoot: Window, dimmer: Dimmer, outPosition: [0, -500, 0], outFade: 0}
  children: [{name: Dimmer, Image: {}}, {name: Window, RectTransform: {size: 100}}]
)"))[0];
    std::string heard;
    popup.OnBeginShow.Add(&popup, [&] { heard += "show "; });
    popup.OnEndShow.Add(&popup, [&] { heard += "shown "; });
    popup.OnBeginHide.Add(&popup, [&] { heard += "hide "; });
    popup.OnEndHide.Add(&popup, [&] { heard += "hidden "; });
    EXPECT_FALSE(popup.Object().IsActive());
    EXPECT_EQ(popup.panelRoot->AnchoredPosition().y, -500);

    // Already hidden, so this must raise no event; the log starts with the Show that follows.
    popup.Hide();
    popup.Show();
    RunSeconds(0.5f);
    EXPECT_EQ(popup.panelRoot->AnchoredPosition().y, 0);
    EXPECT_EQ(popup.dimmer->GetColor(), Color::Black().WithAlpha(0.75f));

    popup.Hide(0.1f);
    // Replaces the hide still pending: both calls report a beginning, but just one end follows.
    popup.Hide(0.15f);
    RunSeconds(1);
    EXPECT_EQ(heard, "show shown hide hide hidden ");
    EXPECT_FALSE(popup.Object().IsActive() || popup.dimmer->Object().IsActiveSelf());
}

TEST_F(Panels, FreezingPanelsNestAndSaveTheTimeScaleOnce) {
    const auto panels = All<PanelBase>(Show("- {each: 2, PanelBase: {startsHidden: true, freezeTime: true}}"));
    // Calls Show or Hide through a member pointer and gives the change half a second to take
    // effect before reading the scale.
    const auto scaleAfter = [&](void (PanelBase::*act)(float), int which) {
        (panels[which]->*act)(0);
        RunSeconds(0.5f);
        return Time::Scale();
    };
    Time::SetScale(0.5f);
    EXPECT_EQ(scaleAfter(&PanelBase::Show, 0), 0);
    // Showing a shown panel must not count again or save the scale again. It would save 0, and the
    // game would stay frozen after the last Hide.
    EXPECT_EQ(scaleAfter(&PanelBase::Show, 0), 0);
    EXPECT_EQ(scaleAfter(&PanelBase::Show, 1), 0);
    // Panel 0 is still open, so closing panel 1 may not let time run yet.
    EXPECT_EQ(scaleAfter(&PanelBase::Hide, 1), 0);
    EXPECT_EQ(scaleAfter(&PanelBase::Hide, 0), 0.5f);

    scaleAfter(&PanelBase::Show, 0);
    // A panel destroyed while shown must give the time scale back too, as no Hide will follow.
    DestroyNow(&panels[0]->Object());
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(Panels, AShowWinsOverAHideAtAnyMoment) {
    SceneObject& canvas = Show(R"(
- PanelBase: {outFade: 0}
- CanvasGroup:
  Panel: {startsHidden: false, deactivateOnHide: true}
  UIAnimator: {animateOnEnable: false}
  UIAnimation: {inDuration: 0.25, outCanvasGroupAlpha: 0}
)");
    PanelBase& tweened = *All<PanelBase>(canvas)[0];
    Panel& animated = *All<Panel>(canvas)[0];
    // Varying the gap from 0 to 19 frames lets Show interrupt the hide at many stages, from not
    // yet begun to well advanced.
    for (int frames = 0; frames < 20; ++frames) {
        tweened.Hide();
        animated.Hide();
        animated.Hide();
        RunFrames(frames);
        tweened.Show();
        animated.Show();
        RunSeconds(0.5f);
        for (const CanvasGroup* group : All<CanvasGroup>(canvas)) {
            EXPECT_TRUE(group->Object().IsActive() && group->alpha == 1) << frames;
        }
        EXPECT_TRUE(tweened.IsVisible()) << frames;
    }
    tweened.Hide();
    RunSeconds(0.5f);
    EXPECT_FALSE(tweened.Object().IsActive());
    animated.Hide();
    // Still visible right after the call, since this panel hides when its outward animation is
    // over.
    EXPECT_TRUE(animated.IsVisible());
    RunSeconds(0.5f);
    EXPECT_FALSE(animated.IsVisible());
}

TEST_F(Panels, AnAnimatorStaggersByPlace) {
    // The letters give the order of arrival for A, B, C from top to bottom. From the centre B
    // leads; from the edges B comes last.
    const std::pair<std::string, std::string> cases[] = {
        {"TopToBottom", "ABC"}, {"BottomToTop", "CBA"}, {"CenterToEdges", "BAC"}, {"EdgesToCenter", "ACB"}};
    for (const auto& [mode, expected] : cases) {
        SceneObject& canvas = Show("- UIAnimator: {sortingMode: " + mode + R"(}
  VerticalLayoutGroup:
  children: [{each: [A, B, C], name: $item, RectTransform: {size: 100}, UIAnimation: {outOffset: [50, 0]}}])");
        std::string arrived;
        for (UIAnimation* element : All<UIAnimation>(canvas)) {
            element->OutAction.Add(element, [&, element] { arrived += element->Object().Name(); });
        }
        // Switching off and on restarts the entrance, now with the listeners in place to record
        // it.
        canvas.SetActive(false);
        canvas.SetActive(true);
        // Starts at the outward offset, 590 + 50, and comes to rest at 590.
        EXPECT_EQ(Box("B").x, 640);
        RunSeconds(2);
        EXPECT_EQ(arrived, expected) << mode;
        EXPECT_EQ(Box("B").x, 590);
        // Clears the canvas so that the next case finds its own B by name.
        DestroyNow(&canvas);
    }
}

TEST_F(Panels, ALoneElementUnderNestedAnimatorsComesInWhereItWasAuthored) {
    Show(R"(
- UIAnimator: {sortingMode: CenterToEdges}
  children:
    - {name: It, RectTransform: {size: 100}, UIAnimator: {sortingMode: EdgesToCenter}, UIAnimation: {outScale: 0, outOffset: 70}}
)");
    RunSeconds(0.6f);
    // A single element is centre and edge at once, and both animators reach it. It must still end
    // at full size and without offset: 100 by 100 around (640, 360).
    EXPECT_EQ(Box("It"), glm::ivec4(590, 310, 690, 410));
}

}  // namespace
}  // namespace Framework
