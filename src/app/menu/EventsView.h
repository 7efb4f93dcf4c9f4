// Opens the screen of the weekly events in the menu's stack, with the menu's way back shown while it is open.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/scene/Component.h"

namespace ZurazUdez {

class EventsView : public Component {
public:
    static void Describe(Schema<EventsView>& schema);

    void LoadEventsView();
    void UnloadEvents();

private:
    Ref<SceneObject> returnButton;
};

}  // namespace ZurazUdez
