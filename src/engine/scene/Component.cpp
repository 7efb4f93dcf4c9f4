/*
 * Carries out the parts of a component that need the world or the scheduler. Routines and timed
 * calls go to the Scheduler, while enabling, searching and destroying go to the World, both
 * reached through Shared. Methods called by name are looked up in the component's type.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// An unknown name throws at once, so CallLater reports it to its caller and not when the delay has
// passed.
const Method& RequireMethod(const Component& component, std::string_view name) {
    const Method* method = component.Type().FindMethod(name);
    if (!method) throw std::logic_error(fmt::format("{} declares no method '{}'", component.Type().name, name));
    return *method;
}

}  // namespace

void Component::Describe(Schema<Component>& schema) {
    schema.Field("enabled", &Component::enabledFlag)
        .Method("SetEnabled", &Component::SetEnabled)
        .Method("SetActive", &Component::SetObjectActive);
}

void Component::SetEnabled(bool value) {
    // Setting the same value again does nothing. Until createHasRun is set, only the flag is
    // stored.
    if (std::exchange(enabledFlag, value) != value && createHasRun) Shared<World>().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
    // The routine is dropped unrun, and the caller gets an empty handle.
    if (!sceneObject->IsActive() || beingDestroyed) return {};
    return Shared<Scheduler>().Start(*this, std::move(routine), name);
}

void Component::StopRoutine(std::string_view name) {
    Shared<Scheduler>().Stop(*this, name);
}

void Component::Call(std::string_view method, const Argument& argument) {
    RequireMethod(*this, method).call(*this, argument);
}

void Component::CallLater(std::string_view method, float delay) {
    // Without an interval the call comes once.
    Shared<Scheduler>().CallLater(*this, RequireMethod(*this, method), delay, std::nullopt);
}

void Component::CallRepeating(std::string_view method, float delay, float interval) {
    Shared<Scheduler>().CallLater(*this, RequireMethod(*this, method), delay, interval);
}

void Component::CancelCall(std::string_view method) {
    Shared<Scheduler>().CancelCalls(*this, method);
}

bool Component::IsCallPending(std::string_view method) const {
    return Shared<Scheduler>().IsCallPending(*this, method);
}

void Component::ReportFailure(const std::exception& error) const {
    Log::Error("{} on {}: {}", typeInfo->name, sceneObject->Path(), error.what());
}

Component* Detail::FindOldestComponent(ComponentTest test) {
    return Shared<World>().OldestComponent(test);
}

std::vector<Component*> Detail::FindComponents(ComponentTest test) {
    return Shared<World>().Components(test);
}

Component& Detail::Counterpart(const Component& original, SceneObject& copy) {
    // The copy's creation hooks may have added or removed others, so count among those of the same type.
    const auto isSameType = [&](const Component* other) { return &other->Type() == &original.Type(); };
    const auto& siblings = original.Object().Components();
    // For components A, B, A with the last as the original, `earlier` is 1. In the copy the first
    // A lowers it to 0, B is passed over without counting, and the second A is returned.
    auto earlier = std::count_if(siblings.begin(), std::ranges::find(siblings, &original), isSameType);
    for (Component* component : copy.Components()) {
        if (isSameType(component) && earlier-- == 0) return *component;
    }
    // Reached when the copy has too few of that type left.
    ThrowEmptyRef();
}

void DestroyComponent(Component* component, float delay) {
    if (component) Shared<World>().DestroyLater(*component, delay);
}

void DestroyComponentNow(Component* component) {
    if (component) Shared<World>().DestroyNow(*component);
}

}  // namespace Engine
