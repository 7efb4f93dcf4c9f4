/*
 * Covers two patterns: a singleton that finds or makes its instance on demand, and a state machine
 * whose states are child objects. The singleton is destroyed between steps so that the next access
 * has to search again. The states log to their owner, which makes the order of exits and entries
 * visible.
 */
#include "framework/patterns/FSM.h"
#include "framework/patterns/ModelViewController.h"
#include "framework/patterns/MonoSingleton.h"
#include "support/EngineTest.h"

namespace Framework {
namespace {

using testing::ElementsAre;

struct Boss : MonoSingleton<Boss> {};

struct Actor : Component {
    std::vector<std::string> steps;
};

struct Act : StateBaseGeneric<Actor> {
    void DoEnter() override { owner->steps.push_back("+" + Object().Name()); }
    void DoExit() override { owner->steps.push_back("-" + Object().Name()); }
};

// Makes the three types known by name, which the YAML below needs in order to create them.
const Registered<Boss, Actor, Act> registered;

using Patterns = EngineTest;

TEST_F(Patterns, ASingletonComesFromTheSceneElseItsTemplateElseIsMade) {
    EXPECT_THAT(Boss::Instance()->Object().Name(), testing::StartsWith("Temp Instance of Framework."));
    DestroyNow(&Boss::Instance()->Object());
    MakeTemplate("{name: Other, Boss: }", "Boss");
    // The object is named after the key the template was stored under, not after the name written
    // inside it.
    EXPECT_EQ(Boss::Instance()->Object().Name(), "Boss");
    DestroyNow(&Boss::Instance()->Object());
    Boss& placed = Add<Boss>();
    EXPECT_EQ(Boss::Instance(), &placed);
}

TEST_F(Patterns, DestroyingADuplicateLeavesTheSingletonRegistered) {
    Boss& first = Add<Boss>();
    // The duplicate's destruction must not clear the entry that belongs to first, or the next one
    // added could take its place.
    DestroyNow(&Add<Boss>().Object());
    Add<Boss>();
    EXPECT_EQ(Boss::Instance(), &first);
}

TEST_F(Patterns, AStateChangeCancelsPendingOnesAndMayReenter) {
    SceneObject& object = Build("{Actor: , FSM: {states: [A, B]}, children: [{name: A, Act: }, {name: B, Act: }]}");
    auto& machine = object.RequireComponent<FSM>();
    auto& actor = object.RequireComponent<Actor>();
    // Has to come before the first state change, since the states write to the owner given here.
    machine.Initialize(&actor);
    machine.SetState("A");
    // At 0.5 s A is left and entered again, which also cancels the change to B due at 1 s. After 2
    // s the state's time is therefore 2 - 0.5 = 1.5.
    machine.SetStateWithDelay("A", 0.5f);
    machine.SetStateWithDelay("B", 1);
    RunSeconds(2);
    EXPECT_NEAR(machine.CurrentState()->time, 1.5f, 0.02f);
    // An unknown name throws before the current state is left, so no step is logged for it.
    EXPECT_THROW(machine.SetState("C"), std::invalid_argument);
    machine.SetState("");
    EXPECT_THAT(actor.steps, ElementsAre("+A", "-A", "+A", "-A"));
    EXPECT_FALSE(machine.CurrentStateContains(""));
}

}  // namespace
}  // namespace Framework
