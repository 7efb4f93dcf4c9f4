// A driver in a kart, on show: the player's equipped team with its stickers, except where a part is authored.
// It is put together when it is enabled, and again then if the team has changed.
#pragma once

#include "collection/cards/Roster.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace ZurazUdez {

class TeamFigure : public Component {
public:
    static void Describe(Schema<TeamFigure>& schema);

    // Brings it up to date with the save.
    void Refresh();
    void Wave();

private:
    void OnEnable() override { Refresh(); }

    std::optional<MiniCharacters> character;
    std::optional<MiniKarts> kart;
    std::optional<MiniTires> tires;
    // Now and then, unasked.
    bool waves = false;

    Ref<SceneObject> model;
    Ref<Animator> driverAnimator;
    // All that the model was made from.
    std::string recipe;
};

}  // namespace ZurazUdez
