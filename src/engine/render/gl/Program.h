// A shader compiled for the features that one draw needs, each a macro in its source.
#pragma once

#include <map>

#include "engine/render/Shader.h"
#include "engine/render/View.h"
#include "engine/render/gl/GpuObject.h"

namespace Engine::Gl {

struct Features {
    Blend blend = Blend::Opaque;
    bool textured = false, skinned = false, fog = false, masked = false, greyscale = false;

    friend auto operator<=>(const Features&, const Features&) = default;
};

class Program : public GpuObject {
public:
    // A uniform that materials set: its name starts with an underscore.
    struct Property {
        std::string name;
        GLint location;
        GLenum type;
    };

    // A shader that does not compile is logged, and draws nothing.
    Program(const std::shared_ptr<const Context>& context, const Shader& shader, Features features);
    ~Program() override;

    bool IsValid() const { return valid; }
    const std::vector<Property>& Properties() const { return properties; }

    // The view is sent once for each `viewNumber`.
    void Use(const View& view, int viewNumber);
    void SetPose(const DrawItem& item) const;
    void SetTextureTransform(Vec4 transform) const;

private:
    GLuint name = 0;
    bool valid = false;
    int lastViewNumber = -1;
    GLint worldToClip = -1, viewValues = -1, poses = -1, textureTransform = -1;
    std::vector<Property> properties;
};

struct ProgramSet : GpuObject {
    using GpuObject::GpuObject;

    std::map<Features, Program> programs;
};

}  // namespace Engine::Gl
