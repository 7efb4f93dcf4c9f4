// A shuffle bag: it hands out each of 0 to length - 1 once, in random order, and then starts another pass.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Vocabulary.h"

namespace Framework::inline General {

class UniqueRandomSequence {
public:
    explicit UniqueRandomSequence(int length = 0, bool nonRandomFisrtSequence = false);
    // The first pass starts with `first`.
    UniqueRandomSequence(int length, int first);

    // From the bag that is kept under the key; the length counts on first use only.
    static int GetRandomForKey(std::string_view key, int length);

    // Throws for a length of 0.
    int NextValue();

private:
    void BuildPass(int candidate);

    // Next value first.
    std::vector<int> sequence;
    int length;
    int previousLastRandom = -1;
};

inline namespace ArrayExtensions {

template <class T>
std::vector<T> RandomizeArrayOrder(const std::vector<T>& items) {
    UniqueRandomSequence order(static_cast<int>(items.size()));
    std::vector<T> shuffled;
    while (shuffled.size() < items.size()) shuffled.push_back(items[order.NextValue()]);
    return shuffled;
}

}  // namespace ArrayExtensions

}  // namespace Framework::inline General
