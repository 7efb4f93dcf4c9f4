// Hurts whatever Health its object collides with.
#include "engine/physics/Collision.h"
#include "framework/gameplay/Health.h"
#include "framework/pooling/PoolManaged.h"

namespace Framework::inline Gameplay {

// Acts when a contact begins, not while it lasts. Health is looked for on the other collider's own
// object, and the contact normal serves as the hit direction.
class Damage final : public Component {
public:
    static void Describe(Schema<Damage>& schema) {
        schema.Field("amount", &Damage::amount).Field("despawnOnDamage", &Damage::despawnOnDamage);
    }

private:
    void OnCollisionEnter(const Collision& collision) override {
        Health* const health = collision.collider.GetComponent<Health>();
        if (!health) return;
        health->ApplyDamage(static_cast<float>(amount), collision.contact.point, collision.contact.normal);
        // Reached only after a Health was hit, so touching anything else leaves the object alive.
        // It despawns even if that Health ignored the blow because it was immune or dead.
        if (auto* pooled = GetComponent<PoolManaged>(); pooled && despawnOnDamage) pooled->Despawn();
    }

    int amount = 1;
    bool despawnOnDamage = false;
};

const Registered<Damage> registered;

}  // namespace Framework::inline Gameplay
