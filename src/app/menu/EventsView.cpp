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
    returnButton->SetActive(true);
    BackStack::Push(this, &EventsView::UnloadEvents);
    MenuManager::Instance()->ShowScreenOnTop(Object(), true);
}

}  // namespace ZurazUdez
