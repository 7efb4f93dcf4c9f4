/*
 * Keeps the timers of the waiting packs and the number of those queued behind them. The timers of
 * filled slots run side by side, each towards its own stored time. Filled slots stay in front,
 * which lets their count serve as the index of the first free one.
 */
#include "progression/packs/TimeRecords.h"

#include <algorithm>
#include <array>

namespace ZurazUdez {
namespace {

using namespace std::chrono_literals;

// By slot.
constexpr std::array<std::chrono::hours, TimeRecords::kSlotCount> timeToUnlock = {3h, 5h, 7h};
constexpr int kLongestQueue = 100;

}  // namespace

std::chrono::seconds CardPackTimer::Remaining(Engine::DateTime now) const {
    if (completed) return 0s;
    // Rounded up, so 0.4 seconds left still count as 1 and a pack is never ready early. A time
    // that cannot be parsed counts as long ago and gives 0.
    return std::max(std::chrono::ceil<std::chrono::seconds>(Engine::DateTime::ParseOrLongAgo(unlockTime) - now), 0s);
}

void TimeRecords::AddPack(Engine::DateTime now) {
    // A loaded list may have another length; this makes the index below valid.
    cardPacks.resize(kSlotCount);
    const auto filled = static_cast<size_t>(std::ranges::count_if(cardPacks, &CardPackTimer::isSet));
    if (filled < kSlotCount) {
        // With one slot filled the pack goes to index 1 and waits 5 hours.
        cardPacks[filled] = CardPackTimer(now + timeToUnlock[filled]);
    } else {
        ++packsInQueue;
    }
}

void TimeRecords::RemoveFirstPack(Engine::DateTime now) {
    if (!HasPack()) return;
    cardPacks.erase(cardPacks.begin());
    cardPacks.resize(kSlotCount);
    if (packsInQueue <= 0) return;
    // The pack leaves the queue before AddPack places it. From three filled slots and a queue of
    // 2, two slots and a queue of 1 remain, and the new pack takes index 2 with 7 hours. The cap
    // also cuts down an oversized stored count.
    packsInQueue = std::min(packsInQueue - 1, kLongestQueue);
    AddPack(now);
}

bool TimeRecords::MarkFinished(Engine::DateTime now) {
    bool anyFinished = false;
    for (CardPackTimer& slot : cardPacks) {
        // Finished slots are skipped, so each pack is reported once and causes one save.
        if (!slot.isSet || slot.completed) continue;
        slot.started = true;
        slot.completed = slot.Remaining(now) == 0s;
        anyFinished |= slot.completed;
    }
    return anyFinished;
}

int TimeRecords::PackCount() const {
    return static_cast<int>(std::ranges::count_if(cardPacks, &CardPackTimer::isSet)) + packsInQueue;
}

}  // namespace ZurazUdez
