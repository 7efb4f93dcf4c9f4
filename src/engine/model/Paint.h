// The colours of one shape: a plain coat, a gradient, or stripes with crisp edges.
#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace Engine {

struct Paint {
    enum class Along { X, Y, Z, Around };

    // Gives colours to a mesh that has none, cutting it where stripes meet.
    void Apply(Mesh& mesh) const;
    int StripeCount() const { return stripeEdges.empty() ? 0 : static_cast<int>(stripeEdges.size()) + 1; }

    // From the low end to the high one. Stripes take them in turn.
    std::vector<Color> colors{Color::White()};
    // Where one stripe ends and the next begins, 0..1 and rising; none for a gradient.
    std::vector<float> stripeEdges;
    Along along = Along::Y;
};

}  // namespace Engine
