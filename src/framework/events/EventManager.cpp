/*
 * Keeps one signal per event id in a map on a single shared bus. Adding a listener goes through
 * Event, whose map access creates a missing entry; removing and dispatching go through FindEvent,
 * which creates none.
 */
#include "framework/events/EventManager.h"

#include "framework/patterns/Singleton.h"

namespace Framework::inline DesignPatterns {

EventWithData& EventManager::Event(EventId eventID) {
    return Singleton<EventManager>::Instance().eventDictionary[eventID.value];
}

EventWithData* EventManager::FindEvent(EventId eventID) {
    EventManager* bus = Singleton<EventManager>::Existing();
    if (!bus) return nullptr;
    const auto found = bus->eventDictionary.find(eventID.value);
    // An unordered_map leaves its elements in place when it grows, so this pointer stays good
    // while a handler adds listeners for new ids.
    return found == bus->eventDictionary.end() ? nullptr : &found->second;
}

void EventManager::Dispatch(EventId eventID, const Argument& data) {
    if (const EventWithData* event = FindEvent(eventID)) (*event)(data);
}

}  // namespace Framework::inline DesignPatterns
