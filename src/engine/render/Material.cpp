/*
 * Answers for a material's values by searching one list by name, which starts as a copy of the
 * shader's list and which Set changes for this material alone.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

namespace Engine {

// Members are initialised in the order they are declared, so the state is copied before source is
// moved from, and properties then reads through shader.
Material::Material(std::shared_ptr<const Shader> source)
    : state(source->state), shader(std::move(source)), properties(shader->properties) {}

Vec4 Material::GetVector(std::string_view name) const {
    const Vec4* value = Find<Vec4>(name);
    return value ? *value : Vec4(0);
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

void Material::PaintAhead() const {
    for (const ShaderProperty& property : properties) {
        if (const auto* texture = std::get_if<std::shared_ptr<const Texture>>(&property.value); texture && *texture)
            (*texture)->PaintAhead();
    }
}

std::shared_ptr<const Texture> Material::GetTexture(std::string_view name) const {
    const auto* value = Find<std::shared_ptr<const Texture>>(name);
    return value ? *value : nullptr;
}

Vec2 Material::TextureOffset() const {
    return {textureTransform.z, textureTransform.w};
}

// A value of another kind replaces the old one under the same name, after which Find for the old
// kind returns null.
void Material::Set(std::string_view name, ShaderProperty::Value value) {
    const auto found = std::find_if(properties.begin(), properties.end(),
                                    [&](const ShaderProperty& property) { return property.name == name; });
    if (found != properties.end()) {
        found->value = std::move(value);
    } else {
        properties.push_back({std::string(name), std::move(value)});
    }
}

}  // namespace Engine
