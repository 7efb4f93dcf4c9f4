/*
 * Parses without exceptions, watching the depth through the parser's callback.
 */
#include "engine/core/Json.h"

namespace Engine {

Json ParseJson(std::string_view text) {
    constexpr int kMaxDepth = 64;
    bool tooDeep = false;
    // Refusing a value merely drops it from the result, so `tooDeep` must remember it.
    const auto keep = [&](int depth, Json::parse_event_t, Json&) { return !(tooDeep |= depth > kMaxDepth); };
    Json document = Json::parse(text, keep, false);
    return tooDeep || document.is_discarded() ? Json() : std::move(document);
}

}  // namespace Engine
