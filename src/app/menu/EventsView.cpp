#include "app/menu/EventsView.h"

#include "app/menu/BackStack.h"
#include "app/menu/MenuManager.h"

namespace ZurazUdez {

const Registered<EventsView> registered;

void EventsView::Describe(Schema<EventsView>& schema) {
    schema.Required("returnButton", &EventsView::returnButton)
        .Method("LoadEventsView", &EventsView::LoadEventsView)
        .Method("UnloadEvents", &EventsView::UnloadEvents);
}

void EventsView::LoadEventsView() {
    Object().SetActive(true);
    returnButton->SetActive(true);
    BackStack::Push(this, &EventsView::UnloadEvents);
    MenuManager::Instance()->ShowScreenOnTop(Object(), true);
}

// The back key runs this alone, without the back button's sweep of the menu's views, so the screen closes itself.
void EventsView::UnloadEvents() {
    returnButton->SetActive(false);
    Object().SetActive(false);
}

}  // namespace ZurazUdez
