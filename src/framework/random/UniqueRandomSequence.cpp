/*
 * Builds each pass ahead as a list without duplicates and hands it out from the front. NextValue
 * builds the next pass as soon as it takes the last value, so the list is empty between calls only
 * for a length of 0.
 */
#include "framework/random/UniqueRandomSequence.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Strings.h"
#include "engine/math/Random.h"
#include "engine/scene/Shared.h"

namespace Framework::inline General {
namespace {

struct KeyedBags {
    StringMap<UniqueRandomSequence> staticDict;
};

}  // namespace

UniqueRandomSequence::UniqueRandomSequence(int length, bool nonRandomFisrtSequence) : length(length) {
    if (nonRandomFisrtSequence) {
        sequence.resize(length);
        std::iota(sequence.begin(), sequence.end(), 0);
    } else {
        BuildPass(Random().Int(0, length));
    }
}

UniqueRandomSequence::UniqueRandomSequence(int length, int first) : length(length) {
    BuildPass(first);
}

int UniqueRandomSequence::GetRandomForKey(std::string_view key, int length) {
    return Shared<KeyedBags>().staticDict.try_emplace(std::string(key), length).first->second.NextValue();
}

int UniqueRandomSequence::NextValue() {
    const int value = sequence.at(0);
    sequence.erase(sequence.begin());
    if (sequence.empty()) {
        // Remembered so that BuildPass can steer the new pass away from starting with the same
        // value.
        previousLastRandom = value;
        BuildPass(Random().Int(0, length));
    }
    return value;
}

void UniqueRandomSequence::BuildPass(int candidate) {
    while (std::ssize(sequence) < length) {
        // The previous last value is refused only until the first redraw, so a length of 1 cannot
        // loop forever. With a length of 3, the chance of a repeat across two passes falls from
        // 1/3 to 1/9. After each push the candidate is in the list itself, which forces a fresh
        // draw.
        while (candidate == previousLastRandom || std::ranges::count(sequence, candidate)) {
            candidate = Random().Int(0, length);
            previousLastRandom = -1;
        }
        sequence.push_back(candidate);
    }
}

}  // namespace Framework::inline General
