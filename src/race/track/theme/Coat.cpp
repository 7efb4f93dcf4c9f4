/*
 * Describes a surface and makes its material; SceneryBatch uses the comparison to let coats share
 * one.
 */
#include "race/track/theme/Coat.h"

namespace ZurazUdez {

void Coat::Describe(Schema<Coat>& schema) {
    schema.Field("texture", &Coat::texture)
        .Field("color", &Coat::color)
        .Field("length", &Coat::length)
        .Field("across", &Coat::across)
        .Field("gloss", &Coat::gloss)
        .Field("glow", &Coat::glow)
        .Field("blend", &Coat::blend)
        .Field("twoSided", &Coat::twoSided)
        .Field("fog", &Coat::fog)
        .Field("scroll", &Coat::scroll)
        .Field("material", &Coat::material);
}

bool Coat::SharesMaterialWith(const Coat& other) const {
    // Holds just the fields that MakeMaterial reads. Coats that differ in colour or length still
    // share, so those have to go into the vertices. A field newly used there must be added here,
    // or coats would get each other's material.
    const auto key = [](const Coat& c) {
        return std::tie(c.texture, c.blend, c.twoSided, c.fog, c.scroll, c.material);
    };
    return key(*this) == key(other);
}

void Coat::PaintAhead() const {
    if (texture) texture->PaintAhead();
    if (material) material->PaintAhead();
}

std::shared_ptr<Material> Coat::MakeMaterial() const {
    // A given material is handed out itself, not copied, and the coat's other fields do not alter
    // it.
    if (material) return material;
    auto made = std::make_shared<Material>(Shader::Find("Lit"));
    made->state.blend = blend;
    made->state.twoSided = twoSided;
    made->state.fog = fog;
    made->SetVector("_Scroll", {scroll, 0, 0});
    if (texture) made->SetTexture(texture);
    return made;
}

}  // namespace ZurazUdez
