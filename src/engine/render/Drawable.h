// The base of every component that cameras see. It is shown while it is enabled, and does no work for its picture
// until a camera asks.
#pragma once

#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace Engine {

class Drawable : public Component {
public:
    static constexpr int kOrder = kEngineOrder;
    static void Describe(Schema<Drawable>& schema);

    // Empty when there is nothing to show.
    virtual Bounds WorldBounds() const = 0;
    // Adds what it shows from that view. `distance` is to the nearest point of its bounds.
    virtual void Collect(const View& view, float distance, std::vector<DrawItem>& items) = 0;

    // Whether a camera saw it in the last frame that was drawn.
    bool IsVisible() const { return visible; }

    void OnEnable() override;
    void OnDisable() override;

    float drawDistance = kInfinity;

private:
    friend class Graphics;

    size_t slot = 0;
    bool visible = false, seen = false;
};

// Solid things near to far, cut-out ones after the rest of their order, then see-through things far to near; a
// material's order comes before all that.
void SortForDrawing(std::vector<DrawItem>& items);

}  // namespace Engine
