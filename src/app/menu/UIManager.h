// Where the race finds the HUD of its scene.
#pragma once

#include "framework/patterns/MonoSingleton.h"

namespace ZurazUdez {

class RaceHUDPanel;

class UIManager : public MonoSingleton<UIManager> {
public:
    // The HUD is known before the race is created.
    static constexpr int kOrder = -60;

    Ref<RaceHUDPanel> hudPanel;

private:
    void OnCreate() override;
};

}  // namespace ZurazUdez
