/*
 * Registers component methods for numbered events, triggers them and compares what was heard. A
 * listener is identified by its object together with its method, and that pair serves for
 * starting, stopping and ignoring alike.
 */
#include "framework/events/EventManager.h"

#include "support/EngineTest.h"

namespace Framework {
namespace {

using testing::ElementsAre;

constexpr int kEvent = 7;

struct Ear : Component {
    void Hear(int value) { heard.push_back(value); }
    void Meet(Ear* other) { met = other; }
    // Takes no argument although kEvent carries an int, so a listener may leave the event's value
    // out.
    void Silence() { EventManager::StopListening(kEvent, met.Get(), &Ear::Hear); }

    std::vector<int> heard;
    Ref<Ear> met;
};

using Events = EngineTest;

TEST_F(Events, DuplicatesAreCalledTwiceAndRemovedTogether) {
    auto& ear = Add<Ear>();
    EventManager::StartListening(kEvent, &ear, &Ear::Hear);
    EventManager::StartListening(kEvent, &ear, &Ear::Hear);
    EventManager::TriggerEvent(kEvent, 1);
    // Skips both registrations and leaves a single one behind, so 1 is heard twice, 2 not at all
    // and 3 once.
    EventManager::TriggerEventIgnoring(kEvent, 2, &ear, &Ear::Hear);
    EventManager::TriggerEvent(kEvent, 3);
    EventManager::StopListening(kEvent, &ear, &Ear::Hear);
    EventManager::TriggerEvent(kEvent, 4);
    EXPECT_THAT(ear.heard, ElementsAre(1, 1, 3));
}

TEST_F(Events, ARemovalDuringADispatchCountsFromTheNextButADestructionAtOnce) {
    auto &first = Add<Ear>(), &second = Add<Ear>(), &gone = Add<Ear>();
    EventManager::StartListening(0, &first, &Ear::Meet);
    EventManager::TriggerEvent(0, &second);

    EventManager::StartListening(kEvent, &first, &Ear::Silence);
    EventManager::StartListening(kEvent, &second, &Ear::Hear);
    EventManager::StartListening(kEvent, &gone, &Ear::Hear);
    DestroyNow(&gone.Object());
    // Silence was registered first, so it removes second in the middle of this dispatch; second
    // still hears 1 and misses 2.
    EventManager::TriggerEvent(kEvent, 1);
    EventManager::TriggerEvent(kEvent, 2);
    EXPECT_THAT(second.heard, ElementsAre(1));
    EXPECT_TRUE(gone.heard.empty());
}

}  // namespace
}  // namespace Framework
