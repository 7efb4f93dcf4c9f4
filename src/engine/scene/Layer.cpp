/*
 * Keeps one list of layer names for the whole program, in which a layer is its position; asking
 * for a new name adds it.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

std::deque<std::string>& LayerNames() {
    // In a deque, adding at the end leaves the views that Name gave valid.
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

Layer Layer::Named(std::string_view name) {
    auto& names = LayerNames();
    Layer layer;
    layer.index = static_cast<int>(std::ranges::find(names, name) - names.begin());
    // A new name's index is the current size, so the 33rd throws before it is added.
    if (layer.index == kMaxCount) throw std::length_error("too many layers");
    if (layer.index == std::ssize(names)) names.emplace_back(name);
    return layer;
}

std::string_view Layer::Name() const {
    return LayerNames()[index];
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | Of(Layer::Named(name));
    return mask;
}

}  // namespace Engine
