/*
 * Keeps states by name and moves between them, letting the old one exit before the new one enters.
 * Delayed changes run as routines of the machine itself and end in the same SetState.
 */
#include "framework/patterns/FSM.h"

namespace Framework::inline DesignPatterns {

const Registered<FSM> registered;

void FSM::Describe(Schema<FSM>& schema) {
    schema.Field("states", &FSM::states).Watch("CurrentState", &FSM::_currentState);
}

void FSM::AddState(std::string name, StateBase* state) {
    const auto [entry, isNew] = statesDict.emplace(std::move(name), state);
    if (!isNew) throw std::invalid_argument("there is already a state " + entry->first);
}

StateBase* FSM::GetState(std::string_view name) const {
    const auto found = statesDict.find(name);
    if (found == statesDict.end()) throw std::invalid_argument(fmt::format("there is no state {}", name));
    return found->second;
}

void FSM::SetState(std::string_view stateName) {
    StopAllRoutines();
    // Looked up before anything is left: an unknown name throws while the old state is still
    // current, though a waiting delayed change is already cancelled.
    const Ref<StateBase> next = stateName.empty() ? nullptr : GetState(stateName);
    if (StateBase* leaving = _currentState) {
        // Stopped before Exit, so these two calls don't touch what DoExit starts.
        leaving->CancelAllCalls();
        leaving->StopAllRoutines();
        leaving->Exit();
    }
    // Set before Enter, so DoEnter already sees itself as the current state.
    _previousState = std::exchange(_currentState, next);
    if (next) next->Enter();
}

void FSM::SetStateWithDelay(std::string stateName, float delay) {
    StartRoutine(SetStateAfter(std::move(stateName), delay));
}

Routine FSM::SetStateAfter(std::string stateName, float delay) {
    co_await Seconds(delay);
    SetState(stateName);
}

// Compares the object's name, which can differ from the name given to AddState.
bool FSM::CurrentStateIs(std::string_view stateName) const {
    return _currentState && _currentState->Object().Name() == stateName;
}

bool FSM::CurrentStateContains(std::string_view stateName) const {
    return _currentState && Contains(_currentState->Object().Name(), stateName);
}

void FSM::OnUpdate() {
    if (!_currentState) return;
    // Counted first: with 0.02 s frames, the first DoUpdate sees 0.02, not 0.
    _currentState->time += Time::Delta();
    _currentState->DoUpdate();
}

}  // namespace Framework::inline DesignPatterns
