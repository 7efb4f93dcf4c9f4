/*
 * Finds and merges properties by linear search through an unsorted vector.
 */
#include "protocol/Value.h"

namespace Protocol {

// The pointer leads into entries, so a Merge that adds a key can invalidate it.
const Value* Properties::Find(std::string_view key) const {
    const auto found = std::ranges::find(entries, key, &Property::key);
    return found == entries.end() ? nullptr : &found->value;
}

void Properties::Merge(const Properties& changes) {
    for (const Property& change : changes.entries) {
        if (const auto found = std::ranges::find(entries, change.key, &Property::key); found != entries.end()) {
            found->value = change.value;
        } else if (entries.size() < kMaxCount) {
            // A full set still takes new values for its existing keys.
            entries.push_back(change);
        }
    }
}

}  // namespace Protocol
