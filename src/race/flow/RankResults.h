// One racer's row on the results screen.
#pragma once

#include <memory>
#include <string>

namespace Engine {
struct Sprite;
}

namespace ZurazUdez {

struct RankResults {
    // From 1.
    int place = 0;
    std::shared_ptr<const Engine::Sprite> characterIcon;
    std::string playerName;
    // Seconds for the whole race.
    float time = 0;
};

}  // namespace ZurazUdez
