// The three slots in which free card packs wait to be opened, as the save keeps them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/storage/nrbf/NullableString.h"

namespace ZurazUdez {

struct CardPackTimer {
    CardPackTimer() = default;
    explicit CardPackTimer(Engine::DateTime unlocksAt) : unlockTime(unlocksAt.ToString()), isSet(true) {}

    // 0 once it can be opened.
    std::chrono::seconds Remaining(Engine::DateTime now) const;

    Engine::NullableString unlockTime = Engine::DateTime::Now().ToString();
    // The pack can be opened.
    bool completed = false;
    bool started = false;
    // The slot holds a pack.
    bool isSet = false;
};

struct TimeRecords {
    static constexpr size_t kSlotCount = 3;

    bool HasPack() const { return !cardPacks.empty() && cardPacks.front().isSet; }
    // With those in the queue.
    int PackCount() const;
    // Into the first free slot, whose timer is the longer the later it stands; else into the queue.
    void AddPack(Engine::DateTime now);
    // The others move up with their timers, and one from the queue takes the last slot.
    void RemoveFirstPack(Engine::DateTime now);
    // True if a timer has run out since the last time.
    bool MarkFinished(Engine::DateTime now);

    // Filled slots come first.
    std::vector<CardPackTimer> cardPacks = std::vector<CardPackTimer>(kSlotCount);
    // Packs earned while every slot was filled.
    int packsInQueue = 0;
};

}  // namespace ZurazUdez
