// Layers sort objects for cameras and for physics. They are known by name; content may use those that
// Resources/Engine/Layers.include.yaml lists. Look a name up once and keep the result.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Engine {

class Layer {
public:
    static constexpr int kMaxCount = 32;

    static Layer Named(std::string_view name);

    // The layer "Default".
    Layer() = default;

    int Index() const { return index; }
    std::string_view Name() const;

    friend bool operator==(Layer, Layer) = default;

private:
    int index = 0;
};

struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(Layer layer) { return {1u << layer.Index()}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    bool Contains(Layer layer) const { return bits & Of(layer).bits; }

    friend LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
    friend LayerMask operator&(LayerMask a, LayerMask b) { return {a.bits & b.bits}; }
    friend LayerMask operator~(LayerMask mask) { return {~mask.bits}; }
    friend bool operator==(LayerMask, LayerMask) = default;
};

}  // namespace Engine
