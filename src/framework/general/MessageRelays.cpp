// Components that pass their object's contact or drawing hooks on to every component of another object.
#include "engine/scene/Component.h"

namespace Framework::inline EventFunctionMessaging {

// Holds the target and the forwarding step that the relays below share. Each of them overrides one
// family of hooks and hands Pass the matching member pointer of Component with the arguments it
// received. The inherited Describe gives them all the same target field.
class MessageRelay : public Component {
public:
    static void Describe(Schema<MessageRelay>& schema) { schema.Field("target", &MessageRelay::target); }

protected:
    // The hook's parameters and the arguments are deduced apart, because a hook that takes const
    // Collision& is given an argument deduced as const Collision. Taking the arguments by
    // reference avoids a copy here and keeps a Collider modifiable.
    template <class... Parameters, class... Args>
    void Pass(void (Component::*hook)(Parameters...), Args&... args) {
        // With no target the message ends here. The relay's own object is ruled out because Notify
        // would call the same hook on this relay again, without end.
        if (target && target != &Object()) target->Notify(hook, args...);
    }

private:
    Ref<SceneObject> target;
};

// These hooks have no parameters, so both packs in Pass are empty and only the member pointer
// travels.
class PassRendererMessages : public MessageRelay {
    void OnBecameVisible() override { Pass(&Component::OnBecameVisible); }
    void OnBecameInvisible() override { Pass(&Component::OnBecameInvisible); }
    void OnPreCull() override { Pass(&Component::OnPreCull); }
    void OnPreRender() override { Pass(&Component::OnPreRender); }
    void OnPostRender() override { Pass(&Component::OnPostRender); }
    void OnRenderObject() override { Pass(&Component::OnRenderObject); }
};

// The Collision arrives unchanged, so its collider is still the one that this object touched. A
// Damage on the target therefore hurts what the relay's object runs into.
class PassCollisionMessages : public MessageRelay {
    void OnCollisionEnter(const Collision& c) override { Pass(&Component::OnCollisionEnter, c); }
    void OnCollisionStay(const Collision& c) override { Pass(&Component::OnCollisionStay, c); }
    void OnCollisionExit(const Collision& c) override { Pass(&Component::OnCollisionExit, c); }
};

// The target's components receive the other collider itself, and nothing in the call tells them
// which object was entered.
class PassTriggerMessages : public MessageRelay {
    void OnTriggerEnter(Collider& other) override { Pass(&Component::OnTriggerEnter, other); }
    void OnTriggerStay(Collider& other) override { Pass(&Component::OnTriggerStay, other); }
    void OnTriggerExit(Collider& other) override { Pass(&Component::OnTriggerExit, other); }
};

// The 2D contacts have hooks and types of their own, so PassCollisionMessages does not cover them.
class PassCollision2DMessages : public MessageRelay {
    void OnCollisionEnter2D(const Collision2D& c) override { Pass(&Component::OnCollisionEnter2D, c); }
    void OnCollisionStay2D(const Collision2D& c) override { Pass(&Component::OnCollisionStay2D, c); }
    void OnCollisionExit2D(const Collision2D& c) override { Pass(&Component::OnCollisionExit2D, c); }
};

// An object with both 2D and 3D triggers needs this relay as well as PassTriggerMessages.
class PassTrigger2DMessages : public MessageRelay {
    void OnTriggerEnter2D(Collider2D& other) override { Pass(&Component::OnTriggerEnter2D, other); }
    void OnTriggerStay2D(Collider2D& other) override { Pass(&Component::OnTriggerStay2D, other); }
    void OnTriggerExit2D(Collider2D& other) override { Pass(&Component::OnTriggerExit2D, other); }
};

// MessageRelay is left out because it overrides no hook and would pass nothing on. A new relay has
// to be added to this list.
const Registered<PassRendererMessages, PassCollisionMessages, PassTriggerMessages, PassCollision2DMessages,
                 PassTrigger2DMessages>
    registered;

}  // namespace Framework::inline EventFunctionMessaging
