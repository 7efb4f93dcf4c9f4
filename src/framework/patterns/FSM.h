// A state machine whose states are components, each known by the name of the object that carries it.
// It passes its object's frames and contacts to the current state only.
#pragma once

#include "framework/patterns/StateBase.h"

namespace Framework::inline DesignPatterns {

class FSM : public Component {
public:
    using StateMap = std::map<std::string, Ref<StateBase>, std::less<>>;

    static void Describe(Schema<FSM>& schema);

    // Registers the authored states and hands them their owner. It enters none.
    template <class T>
    void Initialize(T* owner) {
        for (const Ref<StateBase>& state : states) ReplaceState(state->Object().Name(), state);
        for (const auto& [name, state] : statesDict) {
            if (auto* owned = dynamic_cast<StateBaseGeneric<T>*>(state.Get())) owned->SetOwner(owner);
        }
    }

    // Adding a name twice, and asking for one that is unknown, throw.
    void AddState(std::string name, StateBase* state);
    void ReplaceState(std::string name, StateBase* state) { statesDict[std::move(name)] = state; }
    StateBase* GetState(std::string_view name) const;
    void Clear() { statesDict.clear(); }

    // An empty name means no state. Naming the current state leaves and enters it again.
    void SetState(std::string_view stateName);
    // Any change of state before then cancels it.
    void SetStateWithDelay(std::string stateName, float delay);

    bool CurrentStateIs(std::string_view stateName) const;
    bool CurrentStateContains(std::string_view stateName) const;
    const StateMap& States() const { return statesDict; }
    StateBase* CurrentState() const { return _currentState; }
    StateBase* PreviousState() const { return _previousState; }

private:
    Routine SetStateAfter(std::string stateName, float delay);

    template <class... Parameters, class... Args>
    void Relay(void (StateBase::*hook)(Parameters...), Args&... args) {
        if (StateBase* state = _currentState) (state->*hook)(args...);
    }

    void OnUpdate() override;
    void OnFixedUpdate() override { Relay(&StateBase::DoFixedUpdate); }
    void OnLateUpdate() override { Relay(&StateBase::DoLateUpdate); }
    void OnCollisionEnter(const Collision& c) override { Relay(&StateBase::DoCollisionEnter, c); }
    void OnCollisionStay(const Collision& c) override { Relay(&StateBase::DoCollisionStay, c); }
    void OnCollisionExit(const Collision& c) override { Relay(&StateBase::DoCollisionExit, c); }
    void OnTriggerEnter(Collider& other) override { Relay(&StateBase::DoTriggerEnter, other); }
    void OnTriggerStay(Collider& other) override { Relay(&StateBase::DoTriggerStay, other); }
    void OnTriggerExit(Collider& other) override { Relay(&StateBase::DoTriggerExit, other); }
    void OnCollisionEnter2D(const Collision2D& c) override { Relay(&StateBase::DoCollisionEnter2D, c); }
    void OnCollisionStay2D(const Collision2D& c) override { Relay(&StateBase::DoCollisionStay2D, c); }
    void OnCollisionExit2D(const Collision2D& c) override { Relay(&StateBase::DoCollisionExit2D, c); }
    void OnTriggerEnter2D(Collider2D& other) override { Relay(&StateBase::DoTriggerEnter2D, other); }
    void OnTriggerStay2D(Collider2D& other) override { Relay(&StateBase::DoTriggerStay2D, other); }
    void OnTriggerExit2D(Collider2D& other) override { Relay(&StateBase::DoTriggerExit2D, other); }
    void OnControllerColliderHit(const ControllerColliderHit& hit) override {
        Relay(&StateBase::DoControllerColliderHit, hit);
    }

    std::vector<Ref<StateBase>> states;
    StateMap statesDict;
    Ref<StateBase> _previousState, _currentState;
};

}  // namespace Framework::inline DesignPatterns
