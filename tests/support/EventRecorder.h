// Notes which of some events are raised, in their order.
#pragma once

#include <list>

#include "framework/events/EventManager.h"

// Registers one listener for each event asked for; all append to one shared list, which keeps the
// order across events until Take empties it.
class EventRecorder {
public:
    using Event = ZurazUdez::EZurazUdezEvent;

    EventRecorder(std::initializer_list<Event> events) {
        for (const Event event : events) {
            // The manager is handed the listener's address, which a std::list keeps fixed as it
            // grows.
            Framework::EventManager::StartListening(event, &listeners.emplace_back(heard, event), &Listener::Note);
        }
    }

    // Those since the last call.
    std::vector<Event> Take() { return std::exchange(heard, {}); }

private:
    struct Listener : Engine::Referable {
        Listener(std::vector<Event>& list, Event id) : heard(list), event(id) {}
        void Note() { heard.push_back(event); }

        std::vector<Event>& heard;
        Event event;
    };

    std::vector<Event> heard;
    std::list<Listener> listeners;
};
