// Textures on the card: uploaded pictures and drawing targets. All hold premultiplied alpha, so that filtering never
// darkens an edge. An uploaded picture has its top row first and a target its bottom row.
#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GpuObject.h"

namespace Engine::Gl {

class Image : public GpuObject {
public:
    Image(const std::shared_ptr<const Context>& context, const Texture& texture);
    ~Image() override;

    // To the active texture unit, with the rows that have changed.
    void Bind(const Texture& texture);

    // The texture whose copy this is, and the period of drawing (the device counts them) in which it was last drawn.
    const Texture& Source() const { return source; }
    int lastDrawn = 0;
    // Whether every pixel uploaded is opaque, so that what is drawn with it hides what lies beneath; never of a sheet,
    // whose pieces lie on clear pixels.
    bool IsOpaque() const { return opaque; }
    // The pixels that it really has, which a painter may have made more or fewer than the texture's size.
    Vec2i Size() const { return size; }

private:
    // What has changed since the last upload: boxes of its pixels, or what was pasted on a sheet.
    void UploadChanges(const Texture& texture);

    const Texture& source;
    GLuint name = 0;
    Vec2i size;
    bool opaque = false;
};

class Target : public GpuObject {
public:
    Target(const std::shared_ptr<const Context>& context, const RenderTexture& texture);
    ~Target() override;

    // The pixels that it really has.
    Vec2i Size() const { return size; }
    GLuint ColorName() const { return color; }
    GLuint DepthName() const { return depth; }

    void BindForDrawing(bool multisampled);
    // Brings the textures up to date with the samples. It may change the framebuffer that is bound.
    void Resolve();
    void BindForReading();
    // Copies an area, in shares of both from the bottom left, from another target that is drawn without samples, as
    // this one must be.
    void CopyFrom(Target& source, Rect area);
    // Each pixel the mean of a square of `shrink` by `shrink`.
    Bitmap Read(int shrink);

private:
    void AddSamples();

    Vec2i size;
    GLuint framebuffer = 0, color = 0, depth = 0;
    GLuint sampledFramebuffer = 0, sampledColor = 0, sampledDepth = 0;
    bool unresolved = false;
};

}  // namespace Engine::Gl
