/*
 * Orders screens by their place among this object's children, where a later sibling is drawn over
 * an earlier one.
 */
#include "app/menu/MenuManager.h"

#include "multiplayer/lobby/PhotonRoomController.h"

namespace ZurazUdez {

const Registered<MenuManager, ShowOnTopBehavior> registered;

void MenuManager::Describe(Schema<MenuManager>& schema) {
    schema.Required("topBar", &MenuManager::topBar)
        .Required("homeSelection", &MenuManager::homeSelection)
        .Method("ResetTopBarPosition", &MenuManager::ResetTopBarPosition)
        .Method("ResetHomeSelection", &MenuManager::ResetHomeSelection);
}

void MenuManager::OnStart() {
    MultiPlayer::PhotonRoomController::Dismiss();
    // Remembered before any screen moves the bar, for ResetTopBarPosition.
    if (topBar) topBarSiblingIndex = topBar->SiblingIndex();
}

void MenuManager::ShowScreenOnTop(SceneObject& screen, bool showTopBar) {
    BringToFront(screen);
    // Moved second, so the bar ends up above the screen.
    if (showTopBar && topBar) BringToFront(*topBar);
}

void MenuManager::BringToFront(SceneObject& object) {
    // Sibling order only counts under a common parent.
    if (object.Parent() != &Object()) object.SetParent(&Object());
    object.SetSiblingIndex(std::numeric_limits<int>::max());
}

}  // namespace ZurazUdez
