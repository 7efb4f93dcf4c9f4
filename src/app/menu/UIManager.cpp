/*
 * Looks up the scene's HUD once, after the singleton base has been created.
 */
#include "app/menu/UIManager.h"

#include "modes/hud/RaceHUDPanel.h"

namespace ZurazUdez {

const Registered<UIManager> registered;

void UIManager::OnCreate() {
    MonoSingleton::OnCreate();
    hudPanel = FindComponent<RaceHUDPanel>();
}

}  // namespace ZurazUdez
