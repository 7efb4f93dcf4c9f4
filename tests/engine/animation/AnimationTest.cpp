/*
 * Runs small animators and clips written as scene text and checks the resulting poses, fields and
 * calls after set times. Puppet builds two arms with a state machine and a layer driven by a
 * parameter, and keeps pointers to both arms for the tests to read. Lamp stands in for a component
 * whose field and method clips reach by name.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

struct Lamp : Component {
    static void Describe(Schema<Lamp>& schema) { schema.Field("tint", &Lamp::tint).Method("Click", &Lamp::Click); }
    void Click() { ++clicks; }

    Color tint = Color::Black();
    int clicks = 0;
};
// Constructing this registers Lamp before the tests run, so scene text can name it.
const Registered<Lamp> registered;

class AnimationTest : public EngineTest {
protected:
    Animator& Puppet(bool cosmetic = false) {
        // The text goes through fmt::format, so literal braces are doubled and the single pair
        // takes the cosmetic flag.
        SceneObject& object = Build(fmt::format(R"(
            Animator:
              controller:
                cosmetic: {}
                parameters: {{lean: Float, wave: Trigger, tired: Bool}}
                states:
                  Idle: {{}}
                  Wave: {{keys: {{Arm_* move: {{0: [2, 0, 0], 1: [2, 0, 0]}}}}, fade: 0.5, next: Idle}}
                  Sleep: {{keys: {{Arm_R active: false}}, fade: 0}}
                transitions:
                  - {{from: Idle, to: Wave, when: wave}}
                  - {{to: Sleep, when: [tired, lean < 0.5]}}
                layers:
                  - {{by: lean, linear: true, except: [Sleep], keys: {{Arm_R move: {{-1: [0, -4, 0], 1: [0, 4, 0]}}}}}}
            children: [{{name: Arm_R, position: [1, 0, 0]}}, {{name: Arm_L}}])",
                                                cosmetic));
        right = &object.FindChild("Arm_R")->Pose();
        left = &object.FindChild("Arm_L")->Pose();
        return object.RequireComponent<Animator>();
    }

    Transform *right = nullptr, *left = nullptr;
};

}  // namespace

TEST_F(AnimationTest, ATriggerFadesIntoAStateThatReturnsWhenItEnds) {
    Animator& animator = Puppet();
    animator.SetTrigger("wave");
    EXPECT_TRUE(animator.GetBool("wave"));
    RunSeconds(0.25f);
    EXPECT_FALSE(animator.GetBool("wave"));
    // Half of the 0.5 second fade has passed, so half of the 2 unit move applies: 1 + 1 is 2. The
    // left arm mirrors the move and goes from 0 to -1.
    EXPECT_NEAR(right->LocalPosition().x, 2, 1e-3);
    EXPECT_NEAR(left->LocalPosition().x, -1, 1e-3);
    RunSeconds(1);
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_EQ(right->LocalPosition(), Vec3(1, 0, 0));
}

TEST_F(AnimationTest, LayersAddToStatesAndEveryConditionMustHold) {
    Animator& animator = Puppet();
    animator.SetFloat("lean", 0.75f);
    animator.SetBool("tired", true);
    animator.Play("Wave");
    RunSeconds(0.6f);
    // The fade is over, so x is 1 + 2. The layer maps a lean of 0.75 to 3 on y. Sleep is held off
    // because lean is not below 0.5, although tired is set.
    EXPECT_EQ(right->LocalPosition(), Vec3(3, 3, 0));
    animator.SetFloat("lean", 0.25f);
    RunFrames(1);
    // Sleep has no fade and is excepted from the layer, so one frame is enough, and a lean of 0.25
    // adds nothing to y.
    EXPECT_EQ(right->LocalPosition(), Vec3(1, 0, 0));
    EXPECT_FALSE(right->Object().IsActive());

    animator.SetFloat("missing", 1);
    animator.Play("Missing");
    // The unknown parameter and the unknown state are reported with one error apiece.
    EXPECT_EQ(TakeErrors().size(), 2);
}

TEST_F(AnimationTest, ACosmeticAnimatorPosesOnlyInDrawnFrames) {
    Puppet(true).SetTrigger("wave");
    RunSeconds(0.6f);
    EXPECT_EQ(right->LocalPosition().x, 1);
    runtime->RunFrame(true);
    // A single drawn frame shows the finished fade, so the state's time went on while the pose
    // stood still.
    EXPECT_EQ(right->LocalPosition().x, 3);
}

TEST_F(AnimationTest, ClipsSetFieldsAndRaiseEachEventOncePerLoop) {
    SceneObject& object = Build(R"(
        Lamp:
        Animation:
          clip: {name: Blink, loop: true, length: 1, events: {0: Click, 0.5: Click}}
          clips: [{name: Glow, keys: {Lamp.tint: {0: black, 0.5: white}}}])");
    auto& lamp = object.RequireComponent<Lamp>();
    auto& animation = object.RequireComponent<Animation>();
    RunSeconds(2.25f);
    // The clicks fall at 0, 0.5, 1, 1.5 and 2 seconds.
    EXPECT_EQ(lamp.clicks, 5);

    animation.Play("Glow");
    RunSeconds(0.25f);
    EXPECT_NEAR(lamp.tint.g, 0.5f, 1e-3);
    RunSeconds(1);
    // Glow does not loop and Blink was replaced by it, so nothing is left playing. A tint set by
    // hand then stays, because no clip writes over it.
    EXPECT_EQ(animation.StrongestClip(), nullptr);
    lamp.tint = Color::Black();
    RunFrames(1);
    EXPECT_EQ(lamp.tint, Color::Black());
}
