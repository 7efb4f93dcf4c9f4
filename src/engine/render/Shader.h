// A GLSL program and the settings that its materials start with: Resources/Shaders/<name>.shader.yaml.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/GpuCopy.h"

namespace Engine {

class Texture;

enum class Blend { Opaque, Cutout, Alpha, Additive };

struct RenderState {
    // These are drawn after the rest, far to near, and leave the depth as it is.
    bool IsSeeThrough() const { return blend == Blend::Alpha || blend == Blend::Additive; }

    Blend blend = Blend::Opaque;
    bool twoSided = false;
    bool depthTest = true;
    // Wins against a surface that it lies flat on.
    bool decal = false;
    // A see-through model shows only its nearest surface.
    bool shell = false;
    bool fog = true;
    // Lower orders are drawn first, whatever their distance.
    int order = 0;
};

struct ShaderProperty {
    // Numbers and colours are held as vectors.
    using Value = std::variant<Vec4, Mat4, std::shared_ptr<const Texture>>;

    std::string name;
    Value value;
};

struct Shader {
    static constexpr std::string_view kExtension = ".shader.yaml";
    static std::shared_ptr<Shader> LoadAsset(std::string_view name);
    // Throws ContentError when there is none of that name.
    static std::shared_ptr<const Shader> Find(std::string_view name);

    std::string name;
    std::string vertex, fragment;
    RenderState state;
    std::vector<ShaderProperty> properties;
    GpuCopy gpu;
};

}  // namespace Engine
