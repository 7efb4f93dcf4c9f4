/*
 * Runs close actions from the top of one list shared by all callers. The on-screen button goes
 * through PopAction, which also brings the menu views and the top bar into line, while Escape runs
 * the action alone and hides the button once the list is empty.
 */
#include "app/menu/BackStack.h"

#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"

namespace ZurazUdez {

const Registered<BackStack> registered;

void BackStack::Describe(Schema<BackStack>& schema) {
    schema.Field("menuViews", &BackStack::menuViews)
        .Required("topBar", &BackStack::topBar)
        .Required("mainBackButton", &BackStack::mainBackButton)
        .Method("PopAction", &BackStack::PopAction)
        .Method("Clear", &BackStack::Clear);
}

// Each access first drops the actions whose screen is gone, so the count may shrink between two
// calls without a pop.
std::vector<BackStack::BackStackAction>& BackStack::Actions() {
    auto& backStack = Shared<std::vector<BackStackAction>>();
    std::erase_if(backStack, [](const BackStackAction& action) { return !action.owner; });
    return backStack;
}

void BackStack::RemoveAndRunTop() {
    // Taken off before it runs, so an action that pushes or removes others finds the list already
    // without itself.
    const BackStackAction top = std::move(Actions().back());
    Actions().pop_back();
    top.run();
}

void BackStack::Pop() {
    if (Count() == 0) return;
    Log::Debug("<color=orange>Poping action: {0}, {1} actions remaining</color>", Actions().back().owner->Type().name,
               Count() - 1);
    RemoveAndRunTop();
}

void BackStack::DoAndPop() {
    if (Count() == 0) return;
    // A copy, because the action may change the list while it runs. It may even empty it, hence
    // the second count.
    const BackStackAction top = Actions().back();
    top.run();
    if (Count() > 0) Actions().pop_back();
}

void BackStack::ShowBackButton(bool shown) {
    if (const auto* menu = FindComponent<BackStack>()) menu->mainBackButton->SetActive(shown);
}

bool BackStack::IsBackButtonShown() {
    const auto* menu = FindComponent<BackStack>();
    return menu && menu->mainBackButton->IsActive();
}

void BackStack::PopAction() {
    Pop();
    const bool actionsRemain = Count() > 0;
    const bool aViewIsOpen = std::ranges::any_of(menuViews, [](SceneObject* view) { return view && view->IsActive(); });
    mainBackButton->SetActive(actionsRemain && aViewIsOpen);
    // With no actions left, every view is closed. With actions but no open view, the leftovers are
    // dropped and the top bar returns.
    if (!actionsRemain) {
        for (SceneObject* view : menuViews) {
            if (view) view->SetActive(false);
        }
    } else if (!aViewIsOpen) {
        Clear();
        topBar->SetActive(true);
    }
}

void BackStack::OnCreate() {
    Object().Visit(Inactive::Include, [this](SceneObject& object) {
        if (object.Tag() == kMenuViewTag) menuViews.emplace_back(&object);
    });
}

void BackStack::OnUpdate() {
    if (!Input().WasPressed(Key::Escape)) return;
    // With nothing left to close, Escape leaves the application.
    if (Count() == 0) return Application::Quit();
    RemoveAndRunTop();
    if (Count() == 0) mainBackButton->SetActive(false);
}

}  // namespace ZurazUdez
