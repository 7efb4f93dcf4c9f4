// The keys of one authored part. It notes which were asked for, so that one that means nothing there is reported.
#pragma once

#include <string_view>
#include <vector>

#include "engine/content/Codec.h"

namespace Engine {

class PartKeys {
public:
    explicit PartKeys(const Node& node) : node(node) {}

    const Node& operator[](std::string_view key) {
        asked.push_back(key);
        return node[key];
    }

    bool Flag(std::string_view key, bool fallback = false) {
        const Node& value = (*this)[key];
        return value ? value.Bool() : fallback;
    }
    float Number(std::string_view key, float fallback = 0) { return Numbers<1>(key, Vec<1>(fallback)).x; }
    template <int N>
    Vec<N> Numbers(std::string_view key, Vec<N> fallback = Vec<N>(0)) {
        const Node& value = (*this)[key];
        return value ? ReadValue<Vec<N>>(value) : fallback;
    }

    void RefuseTheRest() const {
        for (const auto& [key, value] : node.Members()) {
            if (std::ranges::find(asked, key) == asked.end()) value.Fail("'" + key + "' means nothing on this part");
        }
    }

private:
    const Node& node;
    std::vector<std::string_view> asked;
};

}  // namespace Engine
