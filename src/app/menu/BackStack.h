// The stack of close actions that the back key and the on-screen back button unwind. A screen pushes its own when it
// opens: BackStack::Push(this, &StoreView::Close). The stack outlasts scenes; actions of destroyed screens drop out.
#pragma once

#include <any>

#include "engine/Vocabulary.h"
#include "engine/scene/Component.h"

namespace ZurazUdez {

class BackStack : public Component {
public:
    // A method bound to its screen.
    class BackStackAction {
    public:
        template <std::derived_from<Component> Screen>
        BackStackAction(Screen* screen, void (Screen::*close)())
            : owner(screen), method(close), run([screen, close] { (screen->*close)(); }) {}

    private:
        friend class BackStack;

        Ref<Component> owner;
        std::any method;
        std::function<void()> run;
    };

    // Objects below the component that have this tag are menu views, as if they were listed.
    static constexpr std::string_view kMenuViewTag = "MenuView";

    static void Describe(Schema<BackStack>& schema);

    template <class Screen>
    static void Push(Screen* screen, void (Screen::*close)()) {
        Actions().emplace_back(screen, close);
    }
    // Removes the top action, then runs it.
    static void Pop();
    // Runs the top action, then removes whatever is on top.
    static void DoAndPop();
    // Removes the top action without running it, if it is this one.
    template <class Screen>
    static void PopDelete(Screen* screen, void (Screen::*close)()) {
        std::vector<BackStackAction>& actions = Actions();
        if (actions.empty() || actions.back().owner.Get() != screen) return;
        const auto* method = std::any_cast<decltype(close)>(&actions.back().method);
        if (method && *method == close) actions.pop_back();
    }
    static int Count() { return static_cast<int>(Actions().size()); }

    static void ShowBackButton(bool shown);
    static bool IsBackButtonShown();

    // The on-screen back button.
    void PopAction();
    void Clear() { Actions().clear(); }

    std::vector<Ref<SceneObject>> menuViews;
    Ref<SceneObject> topBar, mainBackButton;

private:
    static std::vector<BackStackAction>& Actions();
    static void RemoveAndRunTop();

    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace ZurazUdez
