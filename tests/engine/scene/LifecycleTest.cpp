/*
 * Records the hooks that components receive and compares their order with what loading, enabling,
 * destroying and reparenting should cause. Witness writes a line for each hook into a journal
 * shared by all witnesses, and TakeJournal empties it, so an expectation covers only what happened
 * since the last take. Most changes show up only after frames have been run, which is why the
 * tests alternate between acting, running and looking.
 */
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Journal {
    std::vector<std::string> lines;
};

// Leaves an empty list behind, so lines are never read twice.
std::vector<std::string> TakeJournal() {
    return std::exchange(Shared<Journal>().lines, {});
}

class Witness : public Component {
public:
    std::function<void()> onUpdate;
    int steps = 0;

private:
    void Note(std::string_view hook) { Shared<Journal>().lines.push_back(fmt::format("{} {}", hook, Object().Name())); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    // Counts a step only when the delta seen inside it is the fixed step, so a step run with the
    // frame's delta would be missing from the total.
    void OnFixedUpdate() override { steps += Time::Delta() == Time::kStep; }
    void OnUpdate() override {
        if (onUpdate) onUpdate();
    }
};

// The lower order puts it ahead of a plain Witness, even one declared before it in the scene.
class EarlyWitness : public Witness {
public:
    static constexpr int kOrder = -1;
};

// Lets the scene texts below name both types.
const Registered<Witness, EarlyWitness> registered;

using Lifecycle = EngineTest;

TEST_F(Lifecycle, ALoadDestroysTheOldSceneThenCreatesAllThenStartsAllInDeclaredOrder) {
    Add<Witness>("Old");
    Add<Witness>("Kept").Object().KeepAcrossScenes();
    Resources::Provide(
        "Next.scene.yaml",
        "children: [{name: A, Witness: }, {name: B, EarlyWitness: }, {name: C, active: false, Witness: }]");
    // Gets the hooks of Old and Kept over with, so the journal holds just what the load causes.
    RunFrames(1);
    TakeJournal();

    Scenes::Load("Next");
    // Load only asks; the scenes change in the next frame.
    EXPECT_TRUE(FindObject("Old"));
    RunFrames(1);
    // B is declared second but comes first by its order. Both are created and enabled before
    // either starts. C is inactive and gets no hook, and Kept is neither disabled nor created
    // again.
    EXPECT_THAT(TakeJournal(), ElementsAre("disable Old", "destroy Old", "create B", "enable B", "create A", "enable A",
                                           "start B", "start A"));
    EXPECT_TRUE(FindObject("Kept"));
    EXPECT_FALSE(FindObject("C"));
    // Kept, A and B, which counts as a Witness by inheritance.
    EXPECT_EQ(FindComponents<Witness>().size(), 3u);
}

TEST_F(Lifecycle, ADisabledComponentIsCreatedButStartsWhenFirstEnabled) {
    auto& witness = Build("{name: A, Witness: {enabled: false}}").RequireComponent<Witness>();
    RunFrames(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("create A"));
    witness.SetEnabled(true);
    RunFrames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("enable A", "start A"));
}

TEST_F(Lifecycle, AnObjectCanDestroyItselfInsideItsOwnHook) {
    const Ref<Witness> witness = &Add<Witness>("A");
    const Ref<Transform> child = &SceneObject::Create("Child", &witness->Object()).Pose();
    // The raw pointer is captured because the Ref turns empty as soon as the object is destroyed,
    // while the object itself must stay readable until its hook returns.
    witness->onUpdate = [&, self = witness.Get()] {
        DestroyNow(&self->Object());
        EXPECT_FALSE(witness);
        EXPECT_EQ(self->Object().Name(), "A");
    };
    RunFrames(2);
    EXPECT_FALSE(child);
    EXPECT_FALSE(FindComponent<Witness>());
    // New objects may reuse the freed slots, yet the old Ref must not come to point at them.
    Add<Witness>("Takes the free slots");
    EXPECT_FALSE(witness);
}

TEST_F(Lifecycle, AThrowingHookIsLoggedWithItsPathAndTheGameGoesOn) {
    auto& witness = *Build("{name: A, children: [{name: B, Witness: }]}").GetComponentInChildren<Witness>();
    // Using an empty Ref throws. Two frames give two errors, so the first throw does not stop
    // later updates.
    witness.onUpdate = [] { Ref<SceneObject>()->SetActive(true); };
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Witness on A/B"), HasSubstr("Witness on A/B")));
}

TEST_F(Lifecycle, PhysicsStepsFollowScaledTime) {
    auto& witness = Add<Witness>();
    RunSeconds(1);
    EXPECT_EQ(witness.steps, 50);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(witness.steps, 50);
}

TEST_F(Lifecycle, AHeldLoadWaitsAndABrokenSceneChangesNothing) {
    Resources::Provide("Extra.scene.yaml", "children: [{name: Extra}]");
    Resources::Provide("Broken.scene.yaml", "children: [{name: A, Nonsense: }]");
    SceneOperation load = Scenes::LoadAsync("Extra", LoadMode::Additive);
    // A held load stops at 0.9 and waits for permission, however long the game runs.
    load.AllowActivation(false);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
    load.AllowActivation(true);
    // Both loads fall due in the same frame. The broken one is refused before it replaces
    // anything, so Extra stays.
    Scenes::Load("Broken");
    RunFrames(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken.scene.yaml:1")));
    EXPECT_TRUE(FindObject("Extra"));

    const SceneOperation unload = Scenes::Unload("Extra");
    ASSERT_TRUE(RunUntil([&] { return unload.IsDone(); }));
    EXPECT_FALSE(FindObject("Extra"));
}

TEST_F(Lifecycle, ReparentingKeepsTheChosenPose) {
    SceneObject& parent = Build("{position: [10, 0, 0], rotation: [0, 90, 0], scale: 2}");
    SceneObject& child = Build("{position: [12, 0, 0]}");
    child.SetParent(&parent);
    // The child is 2 along x from its parent. Scale 2 halves that to 1, and undoing the quarter
    // turn about y brings x to z.
    EXPECT_LT(Distance(child.Pose().LocalPosition(), Vec3(0, 0, 1)), 1e-5f);
    parent.Pose().Translate({0, 5, 0});
    EXPECT_LT(Distance(child.Pose().Position(), Vec3(12, 5, 0)), 1e-5f);
    child.SetParent(nullptr, Keep::LocalPose);
    // Under the parent the child's local scale became 0.5 to keep its size of 1. Keeping the local
    // pose carries that 0.5 out into the world.
    EXPECT_EQ(child.Pose().Scale(), Vec3(0.5f));
}

}  // namespace
}  // namespace Engine
