// An item that hits many karts at once, wherever they are: all others, or all ahead. Only a gold shield helps.
#pragma once

#include "framework/pooling/PoolManaged.h"
#include "race/items/PowerupBase.h"

namespace ZurazUdez {

enum class OmnihitType { Everyone, Ahead };

class Omnihit : public PowerupBase {
public:
    static void Describe(Schema<Omnihit>& schema);

    void Use() override;
    void DestroySelf() override;

    OmnihitType type = OmnihitType::Everyone;

private:
    Ref<PoolManaged> useParticles;
};

}  // namespace ZurazUdez
