// Bakes a sticker into the texture of a kart's body, for a model that has one and no places for decals.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace ZurazUdez {

class StickerMaker : public Component {
public:
    static void Describe(Schema<StickerMaker>& schema) { schema.Required("car", &StickerMaker::car); }

    // The overlay covers as much as its alpha says; the base keeps its own alpha.
    static Color Blend(Color base, Color overlay) { return Lerp(base, overlay, overlay.a).WithAlpha(base.a); }

    // Changes `base`, with the overlay's first pixel at x, y, and puts it on the kart. What hangs over is left out.
    void ApplyImage(const std::shared_ptr<Texture>& base, const Texture& overlay, int x, int y);

private:
    void OnCreate() override { renderer = &car->RequireComponent<SkinnedMeshRenderer>(); }

    Ref<SceneObject> car;
    Ref<SkinnedMeshRenderer> renderer;
};

}  // namespace ZurazUdez
