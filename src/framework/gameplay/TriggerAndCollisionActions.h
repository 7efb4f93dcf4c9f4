// Routes its object's contacts to one action for each kind of contact and each tag of the other collider.
// A later action for the same tag replaces the earlier one, and a tag that has none is passed over.
#pragma once

#include "engine/core/Strings.h"
#include "engine/physics/Collision.h"
#include "framework/general/OptimizedGameObject.h"

namespace Framework::inline Gameplay {

class TriggerAndCollisionActions : public OptimizedGameObject {
public:
    using TriggerAction = std::function<void(Collider&)>;
    using CollisionAction = std::function<void(const Collision&)>;

    void AddTriggerEnterAction(std::string tag, TriggerAction action) { triggerEnterDelegatesDict[tag] = action; }
    void AddTriggerStayAction(std::string tag, TriggerAction action) { triggerStayDelegatesDict[tag] = action; }
    void AddTriggerExitAction(std::string tag, TriggerAction action) { triggerExitDelegatesDict[tag] = action; }
    void AddCollisionEnterAction(std::string tag, CollisionAction action) { collisionEnterDelegatesDict[tag] = action; }
    void AddCollisionStayAction(std::string tag, CollisionAction action) { collisionStayDelegatesDict[tag] = action; }
    void AddCollisionExitAction(std::string tag, CollisionAction action) { collisionExitDelegatesDict[tag] = action; }

protected:
    // While it says no, no action runs.
    virtual bool HandlesContacts() { return true; }

private:
    void OnTriggerEnter(Collider& other) override { Route(triggerEnterDelegatesDict, other, other); }
    void OnTriggerStay(Collider& other) override { Route(triggerStayDelegatesDict, other, other); }
    void OnTriggerExit(Collider& other) override { Route(triggerExitDelegatesDict, other, other); }
    void OnCollisionEnter(const Collision& c) override { Route(collisionEnterDelegatesDict, c.collider, c); }
    void OnCollisionStay(const Collision& c) override { Route(collisionStayDelegatesDict, c.collider, c); }
    void OnCollisionExit(const Collision& c) override { Route(collisionExitDelegatesDict, c.collider, c); }

    template <class Actions, class Contact>
    void Route(const Actions& actions, const Collider& other, Contact& contact) {
        const auto found = actions.find(other.Tag());
        if (found != actions.end() && HandlesContacts()) found->second(contact);
    }

    StringMap<TriggerAction> triggerEnterDelegatesDict, triggerStayDelegatesDict, triggerExitDelegatesDict;
    StringMap<CollisionAction> collisionEnterDelegatesDict, collisionStayDelegatesDict, collisionExitDelegatesDict;
};

}  // namespace Framework::inline Gameplay
