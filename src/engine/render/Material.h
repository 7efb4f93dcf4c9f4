// How a surface looks: a shader, its named properties and its blending. Authored as <name>.material.yaml.
// A copy is independent of its original. A property that was never set reads as zero.
#pragma once

#include "engine/content/Codec.h"
#include "engine/render/Shader.h"

namespace Engine {

class Material {
public:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";

    static constexpr std::string_view kExtension = ".material.yaml";
    static std::shared_ptr<Material> LoadAsset(std::string_view name);
    // A material's name, or what its file would hold.
    static std::shared_ptr<Material> Read(const Node& node);

    explicit Material(std::shared_ptr<const Shader> shader);

    const Shader& GetShader() const { return *shader; }

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name = kColor) const;
    std::shared_ptr<const Texture> GetTexture(std::string_view name = kMainTexture) const;
    // Of the main texture.
    Vec2 TextureOffset() const;

    void SetFloat(std::string_view name, float value) { Set(name, Vec4(value, 0, 0, 0)); }
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    void SetMatrix(std::string_view name, const Mat4& value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, value.ToVec4()); }
    void SetColor(Color value) { SetColor(kColor, value); }
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> value) { Set(name, std::move(value)); }
    void SetTexture(std::shared_ptr<const Texture> value) { SetTexture(kMainTexture, std::move(value)); }
    void SetTextureOffset(Vec2 offset) { textureTransform = {Vec2(textureTransform), offset}; }
    void SetTextureScale(Vec2 scale) { textureTransform = {scale, TextureOffset()}; }
    void Set(std::string_view name, ShaderProperty::Value value);
    // Starts painting its textures on threads of their own, those that can (see Texture::PaintAhead).
    void PaintAhead() const;

    const std::vector<ShaderProperty>& Properties() const { return properties; }
    // Null when it is not set, or not to a T.
    template <class T>
    const T* Find(std::string_view name) const {
        for (const ShaderProperty& property : properties) {
            if (property.name == name) return std::get_if<T>(&property.value);
        }
        return nullptr;
    }
    // The main texture's scale in xy and offset in zw.
    Vec4 TextureTransform() const { return textureTransform; }

    RenderState state;

private:
    std::shared_ptr<const Shader> shader;
    std::vector<ShaderProperty> properties;
    Vec4 textureTransform{1, 1, 0, 0};
};

template <class T>
requires std::same_as<std::remove_const_t<T>, Material>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Node& node, std::shared_ptr<T>& value, const LoadContext&) { value = Material::Read(node); }
};

}  // namespace Engine
