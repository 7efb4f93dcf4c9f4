#include "app/menu/MenuScreen.h"

#include "app/menu/BackStack.h"
#include "app/menu/MenuManager.h"

namespace ZurazUdez {

const Registered<MenuScreen> registered;

void MenuScreen::Describe(Schema<MenuScreen>& schema) {
    schema.Method("Open", &MenuScreen::Open);
}

void MenuScreen::Open() {
    // Opened again from the top bar, it must still take one step to leave.
    BackStack::PopDelete(this, &MenuScreen::Close);
    BackStack::Push(this, &MenuScreen::Close);
    Object().SetActive(true);
    MenuManager::Instance()->ShowScreenOnTop(Object(), true);
    BackStack::ShowBackButton(true);
}

}  // namespace ZurazUdez
