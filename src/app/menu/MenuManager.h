// Stacks the main menu's screens: the one shown last is drawn over the others, with the top bar above it or not.
#pragma once

#include "framework/patterns/MonoSingleton.h"

namespace ZurazUdez {

class MenuManager : public MonoSingleton<MenuManager> {
public:
    static void Describe(Schema<MenuManager>& schema);

    void ShowScreenOnTop(SceneObject& screen, bool showTopBar);
    void ResetTopBarPosition() { topBar->SetSiblingIndex(topBarSiblingIndex); }
    void ResetHomeSelection() { homeSelection->SetActive(true); }

    Ref<SceneObject> topBar, homeSelection;

private:
    void OnStart() override;
    void BringToFront(SceneObject& object);

    int topBarSiblingIndex = 0;
};

// Lets a button bring this object's screen to the front.
class ShowOnTopBehavior : public Component {
public:
    static void Describe(Schema<ShowOnTopBehavior>& schema) { schema.Method("Show", &ShowOnTopBehavior::Show); }

    void Show(bool showTopBar) { MenuManager::Instance()->ShowScreenOnTop(Object(), showTopBar); }
};

}  // namespace ZurazUdez
