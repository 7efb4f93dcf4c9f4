// A good player of races. It sees what is on the screen and touches nothing but the two arrow keys and the item key:
// it keeps to a lane with short presses, double-taps into a drift for each bend that it can take so, and uses what it
// is given when it will tell (see ItemTactics.h).
#pragma once

#include "drive/autopilot/LaneChoice.h"
#include "engine/input/InputEvent.h"

namespace ZurazUdez {
class BaseKart;
}

namespace ZurazUdez::Drive {

// A beginner uses items too, but never drifts, notices things late and steers in coarse swings.
enum class Skill { Beginner, Good };

class Autopilot {
public:
    explicit Autopilot(Skill skill) : skill(skill) {}

    // Before each frame. Outside a race or an arena match it lets go of its keys.
    void Advance();
    void LetGo();

private:
    class Thumb {
    public:
        explicit Thumb(Key key) : key(key) {}

        bool IsDown() const { return isDown; }
        // Whether a press now would be the second of a double tap.
        bool HasJustPressed() const;
        void Set(bool down);

    private:
        Key key;
        bool isDown = false;
        float lastPressTime = -kInfinity;
    };

    // For the side to which the kart is to turn, -1 or 1.
    Thumb& ThumbFor(float side) { return (side > 0) != isConfused ? right : left; }
    // Degrees to the right that the kart should still turn.
    float HeadingError(const BaseKart& kart, const RoadView& road);
    float DriftWorthStarting(BaseKart& kart, const RoadView& road, float error) const;
    void Steer(float error);
    void Drift(const BaseKart& kart, float error);
    bool WantsItem(BaseKart& kart, const RoadView& road) const;
    bool KeepsItem(BaseKart& kart) const;

    Skill skill;
    Thumb left{Key::Left}, right{Key::Right}, item{Key::Space};
    bool isConfused = false;
    Lane lane;
    Vec3 lastForward;
    // In degrees a second, smoothed.
    float turnRate = 0;
    // The side of the drift that it is starting or holding, and for how many frames; 0 for none.
    float driftSide = 0;
    int driftFrames = 0;
};

}  // namespace ZurazUdez::Drive
