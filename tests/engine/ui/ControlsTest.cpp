/*
 * Drives buttons, toggles, sliders, text fields and scrolling lists with fingers, keys and the
 * wheel, and checks how they respond. A test describes a screen as text with Show, finds its
 * controls by name, and acts through Tap, Drag, Type and Press or posts raw events, after which it
 * runs frames itself. Boxes are left, bottom, right and top on a screen of 1280 by 720.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "support/UiTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class Controls : public UiTest {
protected:
    void CountClicks(std::string_view name) {
        Get<Button>(name).onClick.Add(&Get<Button>(name), [this] { ++clicks; });
    }

    // Ten buttons of 200 by 200 behind a window of 200 by 400, or in a row behind one of 200 by 200.
    ScrollView& ShowList(bool paging) {
        // Doubled braces come out single. Paging swaps the layout, the scrolling direction and the
        // window's height; i counts from 0, so the buttons are B0 to B9.
        Show(fmt::format(R"(
- name: View
  RectTransform: {{size: [200, {0}]}}
  Mask:
  ScrollView: {{content: Items, paging: {1}, horizontal: {1}, vertical: {2}}}
  children:
    - name: Items
      RectTransform: {{anchor: Stretch, fit: Both}}
      {3}LayoutGroup:
      children: [{{each: 10, name: "B${{i}}", RectTransform: {{size: 200}}, Button: {{}}}}]
)",
                         paging ? 200 : 400, paging, !paging, paging ? "Horizontal" : "Vertical"));
        return Get<ScrollView>("View");
    }

    const Vec2 middle{640, 360};
    int clicks = 0;
};

TEST_F(Controls, AClickNeedsBothEndsOnAnEnabledButton) {
    Show("- {name: B, RectTransform: {size: 100}, Button: {}, CanvasGroup: {}, children: [{Image: {}}]}");
    CountClicks("B");
    Tap(middle);
    EXPECT_EQ(clicks, 1);

    // None of these is a click: leaving the button, arriving from outside, losing focus while the
    // finger is down, and tapping while the group forbids it.
    Drag(middle, {0, 0});
    Drag({0, 0}, middle);
    Input().Post(FingerEvent{FingerEvent::Action::Down, middle});
    Input().Post(FocusEvent{false});
    RunFrames(3);
    Get<CanvasGroup>("B").interactable = false;
    Tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AButtonMayDestroyItsWholeScreen) {
    SceneObject& canvas = Show("- {name: B, Button: {}, Toggle: {}}");
    // The handler destroys the button being clicked and the Toggle beside it, so nothing may use
    // either once it returns.
    Get<Button>("B").onClick.Add(&canvas, [&] { DestroyNow(&canvas); });
    Tap(middle);
    EXPECT_FALSE(FindObject("B"));
}

TEST_F(Controls, OnlyWhatAFingerWouldHitIsReachable) {
    // Cover spans x 440 to 840 and Peeping 770 to 870, so a finger reaches Peeping only from 840
    // on, away from its middle at 820. Cover blocks even though it is clear, while Lifted is above
    // it by its canvas's sorting order.
    Show(R"(
- {Canvas: {sortingOrder: 5}, children: [{name: Lifted, RectTransform: {size: 50}, Button: {}}]}
- {name: Covered, RectTransform: {size: 100}, Button: {}}
- {name: Peeping, RectTransform: {size: 100, at: [180, 0]}, Button: {}}
- {name: Cover, RectTransform: {size: 400}, Image: {color: clear}}
- {name: Disabled, RectTransform: {anchor: Left, size: 100}, Button: {interactable: false}}
- {name: OffScreen, RectTransform: {size: 100, at: [900, 0]}, Button: {}}
- {name: Faded, Image: {}, Button: {}, CanvasGroup: {alpha: 0}}
- {name: Flat, Image: {}, Button: {}, scale: 0}
- {name: Lettering, Text: {text: over all}}
)");
    EXPECT_THAT(Reachable(), ElementsAre("Peeping", "Lifted"));
    CountClicks("Peeping");
    Tap("Peeping");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AGroupKeepsOneToggleOn) {
    Show(R"(
- HorizontalLayoutGroup:
  ToggleGroup:
  children:
    - {name: A, RectTransform: {}, Toggle: {group: .., isOn: true, whenOn: Mark}, children: [{name: Mark}]}
    - {name: B, RectTransform: {}, Toggle: {group: ..}}
)");
    // The second tap would turn B off, which the group refuses. Mark is shown only while A is on.
    Tap("B");
    Tap("B");
    EXPECT_TRUE(Get<Toggle>("B").IsOn());
    EXPECT_FALSE(Get<Toggle>("A").IsOn());
    EXPECT_FALSE(FindObject("Mark"));
}

TEST_F(Controls, ASliderFollowsTheFingerBeyondItsEnds) {
    Show("- {name: S, RectTransform: {size: [200, 40]}, Slider: {maxValue: 10, wholeNumbers: true}}");
    // The slider runs from x 540 to 740, so 683 is a share of 0.715, or 7.15, rounded to 7.
    Tap(middle + Vec2(43, 0));
    EXPECT_EQ(Get<Slider>("S").Value(), 7);
    Drag(middle, {0, 0});
    EXPECT_EQ(Get<Slider>("S").Value(), 0);
}

TEST_F(Controls, AFieldEditsWholeCharactersWithinItsLimit) {
    Show(
        "- {name: F, RectTransform: {size: 200}, InputField: {label: L, characterLimit: 5}, children: [{name: L, Text: "
        "{}}]}");
    auto& field = Get<InputField>("F");
    std::vector<std::string> ended;
    field.onEndEdit.Add(&field, [&](std::string text) { ended.push_back(text); });

    Type("unheard");
    Tap("F");
    // The line break is dropped and the limit keeps niños. Two steps left put the caret after ñ,
    // Backspace removes ñ and Delete the o, and ç goes in between, giving niçs.
    Type("ni\nños y más");
    for (const Key key : {Key::Left, Key::Left, Key::Backspace, Key::Delete}) Press(key);
    Type("ç");
    Tap(Vec2(5, 5));
    Type("unheard");
    EXPECT_THAT(ended, ElementsAre("niçs"));

    field.SetText("");
    field.contentType = InputContent::Decimal;
    Tap("F");
    // The letter, the minus after the start and the second point are refused. Escape ends the
    // editing with the text kept, and the field uses the key up.
    Type("-1a.-.5");
    Input().PostKeyPress(Key::Escape);
    RunFrames(1);
    EXPECT_EQ(ended.back(), "-1.5");
    EXPECT_FALSE(Input().WasPressed(Key::Escape));
}

TEST_F(Controls, ReturnPressesTheMainButtonAndTypedDigitsTheirKeysInTheOrderTyped) {
    Show(R"(
- name: Popup
  RectTransform: {}
  KeyShortcut: {key: Return, button: Okay}
  children:
    - {name: F, RectTransform: {size: 200, at: [0, 200]}, InputField: {label: L}, children: [{name: L, Text: {}}]}
    - {name: Okay, RectTransform: {size: 100, at: [300, 0]}, Button: {}}
    - name: Keypad
      RectTransform: {size: [400, 100], at: [0, -200]}
      KeypadKeys: {prefix: Digit, eraser: Erase}
      HorizontalLayoutGroup:
      children:
        - {each: 3, name: "Digit${n}", RectTransform: {size: 100}, Button: {}}
        - {name: Erase, RectTransform: {size: 100}, Button: {}}
)");
    CountClicks("Okay");
    std::string typed;
    for (const char* key : {"Digit1", "Digit2", "Digit3", "Erase"}) {
        // The sixth character is the digit; in Erase it is the terminating zero, noted as x.
        Get<Button>(key).onClick.Add(&Get<Button>(key), [&typed, key] { typed += key[5] == 0 ? 'x' : key[5]; });
    }

    // A field with nothing to submit ends its editing and leaves the key to the main button; one that submits keeps it.
    Tap("F");
    Press(Key::Return);
    Press(Key::Return);
    EXPECT_EQ(clicks, 2);
    auto& field = Get<InputField>("F");
    int submitted = 0;
    field.onSubmit.Add(&field, [&submitted](std::string) { ++submitted; });
    Tap("F");
    Press(Key::Return);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(submitted, 1);

    Type("3129");
    Press(Key::Backspace);
    EXPECT_EQ(typed, "312x");
    // A key that a finger could not reach is not pressed by the keyboard either.
    Get<Button>("Digit2").SetInteractable(false);
    Type("2");
    EXPECT_EQ(typed, "312x");
}

TEST_F(Controls, AListCoastsSpringsBackAndStealsTheClick) {
    ScrollView& view = ShowList(false);
    CountClicks("B1");
    EXPECT_THAT(Reachable(), ElementsAre("B0", "B1"));

    // The list moves about 150 of the 1,600 units it can scroll, from 1 at the top to about 0.91.
    // The finger goes down and up on B1, yet the drag takes the click.
    Drag({640, 200}, {640, 350});
    const float released = view.VerticalNormalizedPosition();
    RunSeconds(3);
    EXPECT_LT(released, 0.95f);
    EXPECT_LT(view.VerticalNormalizedPosition(), released - 0.05f);
    EXPECT_EQ(clicks, 0);

    // Pulled beyond its start, the list hangs below the window's top at 560 and must return to it
    // exactly.
    Drag({640, 550}, {640, -2000});
    EXPECT_LT(Box("B0").w, 560);
    RunSeconds(2);
    EXPECT_EQ(Box("B0").w, 560);

    Input().Post(WheelEvent{{0, -100}, middle});
    RunSeconds(2);
    EXPECT_EQ(Box("B9").y, 160);
    // B1 is out of the window by now, so the tap has to bring it back first.
    Tap("B1");
    EXPECT_EQ(clicks, 1);

    for (int i = 1; i < 10; ++i) DestroyNow(FindObject(fmt::format("B{}", i)));
    RunSeconds(2);
    EXPECT_EQ(Box("Items"), Box("View"));
}

TEST_F(Controls, PagesTurnByAFlickAndNotByANudge) {
    ScrollView& view = ShowList(true);
    // Both drags stay under half a page of 200, so speed decides: 40 units in 40 steps stay, 60 in
    // 4 turn the page.
    Drag(middle, middle - Vec2(40, 0), 40);
    EXPECT_EQ(view.CurrentPage(), 0);
    RunSeconds(1);
    Drag(middle, middle - Vec2(60, 0), 4);
    RunSeconds(1);
    EXPECT_EQ(Box("B1"), Box("View"));

    view.GoToPage(99);
    RunSeconds(2);
    EXPECT_EQ(Box("B9"), Box("View"));
    Tap("B4");
    EXPECT_EQ(view.CurrentPage(), 4);
}

}  // namespace
}  // namespace Engine
