/*
 * Posts events to an InputState and reads what each Advance makes of them. An Advance is one
 * frame, and events that would hide each other are spread over several frames.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Input, TwoTapsInsideOneFrameAreSeenOneAfterTheOther) {
    InputState input;
    input.PostKeyPress(Key::Left);
    input.PostKeyPress(Key::Left);
    input.PostTap({5, 5});

    std::string seen;
    for (int frame = 0; frame < 6; ++frame) {
        input.Advance();
        if (input.WasPressed(Key::Left) && input.IsHeld(Key::Left)) seen += "down ";
        if (input.WasReleased(Key::Left)) seen += "up ";
        if (input.WasPointerPressed()) seen += "began ";
        if (input.WasPointerReleased()) seen += "ended ";
        seen += "|";
    }
    // A press and its release each need a frame of their own, and so does a second press of the
    // same key. The tap can begin in the frame of the last key release, since it concerns another
    // control.
    EXPECT_EQ(seen, "down |up |down |up began |ended ||");
}

TEST(Input, ARepeatEditsTextButIsNoPress) {
    InputState input;
    input.Post(KeyEvent{KeyEvent::Action::Down, Key::Backspace});
    input.Advance();
    input.Post(KeyEvent{KeyEvent::Action::Repeat, Key::Backspace});
    input.Advance();

    EXPECT_FALSE(input.WasPressed(Key::Backspace));
    EXPECT_TRUE(input.IsHeld(Key::Backspace));
    // The list holds this frame's keystrokes, so the one here is the repeat.
    EXPECT_EQ(input.Keystrokes().size(), 1u);
}

TEST(Input, LosingTheFocusReleasesEverything) {
    InputState input;
    input.Post(KeyEvent{KeyEvent::Action::Down, Key::Right});
    input.Post(FingerEvent{FingerEvent::Action::Down, {1, 1}, 7});
    input.Post(FocusEvent{false});
    input.Advance();
    // The first frame shows the key and finger going down; the releases forced by the lost focus
    // follow in the second.
    input.Advance();

    EXPECT_TRUE(input.FocusChanged());
    EXPECT_TRUE(input.WasReleased(Key::Right));
    EXPECT_FALSE(input.IsHeld(Key::Right));
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(input.Touches()[0].interrupted);
}

}  // namespace
}  // namespace Engine
