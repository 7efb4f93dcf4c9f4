// How a stretch of scenery is painted: a colour, perhaps a picture that repeats, and how it takes the light.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/content/Schema.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace ZurazUdez {

struct Coat {
    static void Describe(Schema<Coat>& schema);

    Finish GetFinish() const { return {gloss, glow}; }
    // Colour and finish go into the vertices, so coats that differ only in those share a material and a draw call.
    bool SharesMaterialWith(const Coat& other) const;
    std::shared_ptr<Material> MakeMaterial() const;
    // Starts painting its pictures away from the frames, for a track that is about to be drawn.
    void PaintAhead() const;

    std::shared_ptr<const Texture> texture;
    Color color;
    float length = 16;  // units along the road, or over the ground, to one repeat of the picture
    float across = 1;   // repeats across a strip
    float gloss = 0, glow = 0;
    Blend blend = Blend::Opaque;
    bool twoSided = false;
    bool fog = true;
    Vec2 scroll;  // repeats a second
    // Takes the place of the material that the other fields describe.
    std::shared_ptr<Material> material;
};

}  // namespace ZurazUdez
