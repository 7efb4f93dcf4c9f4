/*
 * Hands out the slots whose generations tell a Ref whether its target still exists, and reuses
 * each slot once its holder is retired.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>

namespace Engine {
namespace {

[[clang::no_destroy]] constinit std::vector<uint32_t> freeSlots;

}  // namespace

void Detail::ThrowEmptyRef() {
    throw std::logic_error("used a reference that is empty or whose target was destroyed");
}

Referable::Referable() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(Detail::slotGenerations.size()));
        Detail::slotGenerations.push_back(0);
    }
    identity = {freeSlots.back(), Detail::slotGenerations[freeSlots.back()]};
    freeSlots.pop_back();
}

void Referable::Retire() {
    // An object retired early comes here again from its destructor; its slot must be freed only
    // once.
    if (IsDestroyed()) return;
    ++Detail::slotGenerations[identity.slot];
    freeSlots.push_back(identity.slot);
}

}  // namespace Engine
