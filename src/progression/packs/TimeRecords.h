// The three slots in which free card packs wait to be opened, as the save keeps them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace ZurazUdez {

struct CardPackTimer {
    CardPackTimer() = default;
    explicit CardPackTimer(Engine::DateTime unlocksAt) : unlockTime(unlocksAt.ToString()), isSet(true) {}

    std::string unlockTime = Engine::DateTime::Now().ToString();
    // The pack can be opened.
    bool completed = false;
    bool started = false;
    // The slot holds a pack.
    bool isSet = false;
};

struct TimeRecords {
    static constexpr size_t kSlotCount = 3;

    // Filled slots come first.
    std::vector<CardPackTimer> cardPacks = std::vector<CardPackTimer>(kSlotCount);
    // Packs earned while every slot was filled.
    int packsInQueue = 0;
};

}  // namespace ZurazUdez
