// The fixture for tests that touch the interface as a player does.
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Queries.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

// Builds a canvas from YAML, finds objects in it by name, and posts taps, drags, text and keys to
// the engine's input. Each action also runs at least one frame before it returns, so a test need
// not run one for it. Show comes first, since the lookups by name need the objects to exist.
class UiTest : public EngineTest {
protected:
    // A screen canvas with these children, written as a YAML list.
    Engine::SceneObject& Show(std::string_view children) {
        Engine::SceneObject& canvas = Build(fmt::format("Canvas:\nchildren:\n{}", children));
        RunFrames(1);
        return canvas;
    }

    template <class T = Engine::RectTransform>
    static T& Get(std::string_view name) {
        return Engine::Ref(Engine::FindObject(name))->RequireComponent<T>();
    }

    // Left, bottom, right and top, in whole pixels.
    static glm::ivec4 Box(std::string_view name) {
        const auto corners = Get(name).WorldCorners();
        return glm::round(Engine::Vec4(corners[0].x, corners[0].y, corners[2].x, corners[2].y));
    }

    static std::vector<std::string> Reachable() {
        std::vector<std::string> names;
        for (const auto& control : Engine::ReachableControls()) names.push_back(control.object->Name());
        return names;
    }

    void Tap(Engine::Vec2 point) {
        Engine::Input().PostTap(point);
        RunFrames(2);
    }

    void Tap(std::string_view name) {
        Engine::SceneObject& control = Get(name).Object();
        // Scrolling can move the control, so its point is taken afterwards.
        Engine::ScrollIntoView(control);
        Tap(Engine::TapPoint(control).value());
    }

    void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = 10) {
        using enum Engine::FingerEvent::Action;
        // Posts frames + 1 events, one a frame. From x 100 to 200 in 10 frames: Down at 100, Move
        // at 110 to 190, Up at 200. frames must be at least 1, or the division is by zero and no
        // Up follows.
        for (int frame = 0; frame <= frames; ++frame) {
            const Engine::Vec2 point = Engine::Lerp(from, to, static_cast<float>(frame) / frames);
            Engine::Input().Post(Engine::FingerEvent{frame == 0 ? Down : frame == frames ? Up : Move, point});
            RunFrames(1);
        }
    }

    void Type(std::string text) {
        Engine::Input().Post(Engine::TextEvent{std::move(text)});
        RunFrames(1);
    }

    void Press(Engine::Key key) {
        Engine::Input().PostKeyPress(key);
        RunFrames(2);
    }
};
