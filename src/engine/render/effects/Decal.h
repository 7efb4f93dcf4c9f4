// A sticker: its sprite is thrown along +z onto whatever part of a surface lies in its object's unit cube.
// It moves with its own object, so put that under the bone which it lies on.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

class Decal : public Drawable {
public:
    static void Describe(Schema<Decal>& schema);

    // Call it after changing a field. The work waits until the decal is seen.
    void Rebuild() { look.reset(); }

    Bounds WorldBounds() const override;
    void Collect(const View& view, float distance, std::vector<DrawItem>& items) override;

    std::shared_ptr<const Sprite> sprite;
    // Materials/Decal unless told otherwise.
    std::shared_ptr<const Material> material;
    // The nearest renderer above it unless told otherwise.
    Ref<Renderer> surface;
    float maxAngle = 80;

private:
    void Build(const View& view);

    Mesh mesh;
    std::optional<Material> look;
};

}  // namespace Engine
