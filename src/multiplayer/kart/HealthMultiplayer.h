// An arena kart's health. It is hurt and healed only on its owner's client; the others are told its value.
#pragma once

#include "framework/gameplay/Health.h"
#include "services/rooms/StateStream.h"

namespace ZurazUdez::MultiPlayer {

class HealthMultiplayer final : public Health, public Services::StreamSource {
public:
    // From now on nothing revives it.
    void StayDead() { staysDead = true; }

    void Recover(float amount) override {
        if (!staysDead) Health::Recover(amount);
    }

private:
    void WriteState(Services::StreamWriter& stream) override { stream.Write(Value()); }
    void ReadState(Services::StreamReader& stream) override { SetValue(stream.Latest()); }

    bool staysDead = false;
};

}  // namespace ZurazUdez::MultiPlayer
