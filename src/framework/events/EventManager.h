// The event bus: an integer id with at most one payload, delivered at once to the id's listeners in the order in which
// they were added. A listener is an owner and one of its member functions; one whose owner is destroyed is passed over.
//
//     EventManager::StartListening(EZurazUdezEvent::GamePaused, this, &Hud::OnPaused);    // void OnPaused(bool)
//     EventManager::TriggerEvent(EZurazUdezEvent::GamePaused, true);
//
// A handler takes the payload as its own type (a component as a pointer), or takes nothing.
#pragma once

#include <unordered_map>

#include "engine/Vocabulary.h"
#include "engine/scene/Argument.h"
#include "engine/scene/Signal.h"
#include "framework/events/EZurazUdezEvent.h"

namespace Framework::inline DesignPatterns {

using EventWithData = Signal<const Argument&>;

// An int, or a member of any enumeration.
struct EventId {
    template <class Id>
    requires(std::is_enum_v<Id> || std::is_same_v<Id, int>) EventId(Id id) : value(static_cast<int>(id)) {}

    int value;
};

class EventManager {
public:
    // A listener that is added twice is called twice.
    template <class Owner, class Method>
    static void StartListening(EventId eventID, Owner* owner, Method handler) {
        Event(eventID).Add(owner, Listener<Method>{owner, handler});
    }

    // Removes every registration of that listener.
    template <class Owner, class Method>
    static void StopListening(EventId eventID, Owner* owner, Method handler) {
        if (EventWithData* event = FindEvent(eventID)) event->Remove(owner, Listener<Method>{owner, handler});
    }

    static void TriggerEvent(EventId eventID) { Dispatch(eventID, {}); }

    template <class Payload>
    static void TriggerEvent(EventId eventID, const Payload& data) {
        Dispatch(eventID, ToArgument(data));
    }

    // Afterwards the listener is registered once, last in the order.
    template <class Payload, class Owner, class Method>
    static void TriggerEventIgnoring(EventId eventID, const Payload& data, Owner* owner, Method handler) {
        StopListening(eventID, owner, handler);
        TriggerEvent(eventID, data);
        StartListening(eventID, owner, handler);
    }

private:
    template <class Method>
    struct Listener;

    template <class Result, class Owner, class... Payload>
    struct Listener<Result (Owner::*)(Payload...)> {
        Owner* owner;
        Result (Owner::*handler)(Payload...);

        void operator()([[maybe_unused]] const Argument& data) const {
            (owner->*handler)(FromArgument<std::remove_cvref_t<Payload>>(data)...);
        }
        bool operator==(const Listener&) const = default;
    };

    static EventWithData& Event(EventId eventID);
    static EventWithData* FindEvent(EventId eventID);
    static void Dispatch(EventId eventID, const Argument& data);

    std::unordered_map<int, EventWithData> eventDictionary;
};

}  // namespace Framework::inline DesignPatterns
