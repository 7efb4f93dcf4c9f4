// All that items know of the network. While a scene holds one of these, karts draw from the arena's list of items, and
// items are made and removed on every machine but run only on the one that used them.
#pragma once

#include "engine/scene/Component.h"

namespace ZurazUdez {

class BaseKart;
class PowerupBase;

class ItemNetwork : public Component {
public:
    // Empty offline.
    static Ref<ItemNetwork> Current() { return Shared<Ref<ItemNetwork>>(); }

    // Makes a copy of the template at the kart on every machine, each with SetOwner called, and gives this machine's.
    virtual PowerupBase& Spawn(const PowerupBase& prefab, BaseKart& owner) = 0;
    // Whether this machine made it.
    virtual bool IsMine(const PowerupBase& item) const = 0;
    // Has every machine, this one too, call DestroySelfRPC on its copy.
    virtual void SendDestroySelfRPC(PowerupBase& item) = 0;
    // Removes one of this machine's items everywhere.
    virtual void DestroyEverywhere(PowerupBase& item) = 0;

protected:
    void OnCreate() override { Shared<Ref<ItemNetwork>>() = this; }
};

}  // namespace ZurazUdez
