/*
 * Checks when routines resume, what ends them and what happens to those waiting on them. Worker's
 * routines do little but wait and raise a count, so the count tells how often a routine got past
 * its wait. Routines are started either through a handle or by a name given in Describe. The frame
 * counts expected here rest on 60 frames a second.
 */
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Worker : public Component {
public:
    // Call, StopRoutine and CallRepeating take names as text, so a method they are to find must be
    // listed here.
    static void Describe(Schema<Worker>& schema) {
        schema.Method("Count", &Worker::Count).Method("CountForever", &Worker::CountForever);
    }

    void Count() { ++count; }

    Routine CountAfter(Wait wait) {
        co_await wait;
        Count();
    }

    Routine CountForever() {
        while (true) co_await CountAfter(NextFrame());
    }

    Routine CountAfterOther(RoutineHandle other) {
        co_await other;
        Count();
    }

    // Stopping does not cut off the code that is running: the first Count still happens. The
    // routine ends at the next wait, so the nested count never comes, and the total is 1.
    Routine StopItself() {
        co_await NextFrame();
        StopAllRoutines();
        Count();
        co_await CountAfter(NextFrame());
    }

    Routine FailInside() {
        co_await Fail();
        Count();
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("out of order");
    }

    int count = 0;
};

using Routines = EngineTest;

TEST_F(Routines, WaitsEndInTheRightFrame) {
    // Half a second is 30 frames, or 60 at half speed. RealSeconds ignores the scale and ends even
    // at 0, and a wait of zero seconds still takes one frame.
    const struct {
        Wait wait;
        float timeScale;
        int frames;
    } cases[] = {{NextFrame(), 0, 1},  {Seconds(0), 0, 1},        {Seconds(0.5f), 1, 30},
                 {EndOfFrame(), 1, 1}, {Seconds(0.5f), 0.5f, 60}, {RealSeconds(0.5f), 0, 30}};
    for (const auto& [wait, timeScale, frames] : cases) {
        Time::SetScale(timeScale);
        auto& worker = Add<Worker>();
        worker.StartRoutine(worker.CountAfter(wait));
        // One frame short of the end, so a wait that ends early is caught as well as one that ends
        // late.
        RunFrames(frames - 1);
        EXPECT_EQ(worker.count, 0) << frames;
        RunFrames(1);
        EXPECT_EQ(worker.count, 1) << frames;
    }
}

TEST_F(Routines, EndWithTheirOwnerOrByName) {
    // Enabling the component again does not bring its routine back, and a call by name on an
    // inactive object starts none. Each way therefore leaves the count at 3.
    const std::function<void(Worker&)> ways[] = {
        [](Worker& worker) { worker.StopRoutine("CountForever"); },
        [](Worker& worker) { worker.SetEnabled(false), worker.SetEnabled(true); },
        [](Worker& worker) { worker.Object().SetActive(false), worker.Call("CountForever"); }};
    for (const auto& stop : ways) {
        auto& worker = Add<Worker>();
        worker.Call("CountForever");
        RunFrames(3);
        stop(worker);
        RunFrames(3);
        EXPECT_EQ(worker.count, 3);
    }
}

TEST_F(Routines, OneThatStopsItselfRunsOnToItsNextWait) {
    auto& worker = Add<Worker>();
    auto& follower = Add<Worker>();
    // The follower waits on a routine that is stopped rather than finished, and must be let go all
    // the same.
    follower.StartRoutine(follower.CountAfterOther(worker.StartRoutine(worker.StopItself())));
    RunFrames(5);
    EXPECT_EQ(worker.count, 1);
    EXPECT_EQ(follower.count, 1);
}

TEST_F(Routines, AFailureEndsTheWholeRoutineAndIsLogged) {
    auto& worker = Add<Worker>("Busy");
    worker.StartRoutine(worker.FailInside());
    RunFrames(3);
    EXPECT_EQ(worker.count, 0);
    // The error thrown in the inner routine passes through the outer one, which never reaches its
    // Count, and is logged once under the object's name.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Busy: out of order")));
}

TEST_F(Routines, DelayedCallsOutlastDeactivationButNotCancellingOrTheScene) {
    auto& worker = Add<Worker>();
    // Due at 0.5, 0.75 and 1.0 s: three calls within the second, though the object is inactive.
    worker.CallRepeating("Count", 0.5f, 0.25f);
    worker.Object().SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(worker.count, 3);
    worker.CancelCall("Count");
    RunSeconds(1);
    EXPECT_EQ(worker.count, 3);

    worker.Object().SetActive(true);
    worker.CallLater("Count", 0.1f);
    const RoutineHandle pending = worker.StartRoutine(worker.CountForever());
    Resources::Provide("Empty.scene.yaml", "children:");
    Scenes::Load("Empty");
    RunSeconds(1);
    // The worker went with its scene, so only the handle may be asked here.
    EXPECT_FALSE(pending.IsRunning());
}

}  // namespace
}  // namespace Engine
