// The base of full-screen effects: it makes the effect's material from the shader that the subclass names.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Framework::inline Gameplay {

class PostProcessingEffectBase : public ImageEffect {
public:
    static void Describe(Schema<PostProcessingEffectBase>& schema) {
        schema.Field("shader", &PostProcessingEffectBase::shader);
    }

    virtual std::string_view ShaderName() const = 0;

    Engine::Material& Material() {
        if (!shader) shader = Shader::Find(ShaderName());
        if (!_material) _material.emplace(shader);
        return *_material;
    }

    // In place of the one that is named.
    std::shared_ptr<const Shader> shader;

private:
    std::optional<Engine::Material> _material;
};

}  // namespace Framework::inline Gameplay
