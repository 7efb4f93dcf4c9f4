// The bases of the components that sit beside a kart on its object.
#pragma once

#include "race/kart/BaseKart.h"

namespace ZurazUdez {

class RaceKart;

class KartBehaviour : public OptimizedGameObject {
public:
    Ref<BaseKart> CachedKart() { return Own(kart); }

private:
    Ref<BaseKart> kart;
};

// For those that only a race has.
class RaceKartBehaviour : public OptimizedGameObject {
public:
    template <class T = RaceKart>
    Ref<T> CachedRaceKart() {
        return Own<T>(raceKart);
    }

private:
    Ref<RaceKart> raceKart;
};

}  // namespace ZurazUdez
