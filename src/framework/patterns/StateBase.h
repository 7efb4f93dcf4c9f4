// A state of an FSM: a component that gets its machine's frames and contacts for as long as it is the current one.
#pragma once

#include "engine/scene/Component.h"

namespace Framework::inline DesignPatterns {

class StateBase : public Component {
public:
    void Enter() {
        time = 0;
        _lastEnterTime = Time::Now();
        DoEnter();
    }

    void Exit() {
        _lastExitTime = Time::Now();
        DoExit();
    }

    float LastEnterTime() const { return _lastEnterTime; }
    float LastExitTime() const { return _lastExitTime; }

    virtual void DoEnter() {}
    virtual void DoExit() {}
    virtual void DoUpdate() {}
    virtual void DoFixedUpdate() {}
    virtual void DoLateUpdate() {}
    virtual void DoCollisionEnter(const Collision&) {}
    virtual void DoCollisionStay(const Collision&) {}
    virtual void DoCollisionExit(const Collision&) {}
    virtual void DoTriggerEnter(Collider&) {}
    virtual void DoTriggerStay(Collider&) {}
    virtual void DoTriggerExit(Collider&) {}
    virtual void DoCollisionEnter2D(const Collision2D&) {}
    virtual void DoCollisionStay2D(const Collision2D&) {}
    virtual void DoCollisionExit2D(const Collision2D&) {}
    virtual void DoTriggerEnter2D(Collider2D&) {}
    virtual void DoTriggerStay2D(Collider2D&) {}
    virtual void DoTriggerExit2D(Collider2D&) {}
    virtual void DoControllerColliderHit(const ControllerColliderHit&) {}

    // Scaled seconds since it was entered.
    float time = 0;

private:
    float _lastEnterTime = 0, _lastExitTime = 0;
};

// A state that acts on the component for which its machine was initialised.
template <class T>
class StateBaseGeneric : public StateBase {
public:
    StateBaseGeneric() = default;
    explicit StateBaseGeneric(T* owner) { SetOwner(owner); }

    void SetOwner(T* newOwner) { owner = newOwner; }

protected:
    Ref<T> owner;
};

}  // namespace Framework::inline DesignPatterns
