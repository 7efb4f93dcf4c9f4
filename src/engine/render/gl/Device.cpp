#include "engine/render/Device.h"

#include <malloc.h>

#include "engine/platform/Window.h"
#include "engine/render/Material.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Image.h"
#include "engine/render/gl/Program.h"

namespace Engine {
namespace {

// Bytes: an allocation of this much or more is mapped on its own.
constexpr int kOwnPagesFrom = 1 << 20;
// Bytes: a heap hands back what is free at its top once there is this much.
constexpr int kHandBackFrom = 128 << 10;
// Once this many triangles wait, they are handed to the rasteriser, whose threads then draw them while this one
// prepares the rest of the frame. Each hand-over costs the threads a little, and holds a batch in memory while it
// waits, so they are not handed over one by one.
constexpr int kTrianglesPerHandOver = 6000;

using TextureValue = std::shared_ptr<const Texture>;

const Vec4 kWholeTexture{1, 1, 0, 0};

std::shared_ptr<const Gl::Context> DescribeContext() {
    Gl::Context context;
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    context.software = renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &context.maxTextureSize);
    return std::make_shared<Gl::Context>(context);
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void Apply(const RenderState& state, bool mirrored) {
    Switch(GL_BLEND, state.IsSeeThrough());
    Switch(GL_CULL_FACE, !state.twoSided);
    Switch(GL_DEPTH_TEST, state.depthTest);
    Switch(GL_POLYGON_OFFSET_FILL, state.decal);
    glDepthMask(!state.IsSeeThrough());
    glFrontFace(mirrored ? GL_CCW : GL_CW);
}

const RenderTexture* AsTarget(const Texture* texture) {
    return dynamic_cast<const RenderTexture*>(texture);
}

// Targets are stored upside down.
Vec4 Upright(Vec4 transform, const Texture* texture) {
    return AsTarget(texture) ? Vec4(transform.x, -transform.y, transform.z, 1 - transform.w) : transform;
}

const Texture* TextureOf(const Material& material, std::string_view name) {
    const TextureValue* value = material.Find<TextureValue>(name);
    return value ? value->get() : nullptr;
}

Mesh CoveringTriangle() {
    Mesh mesh;
    mesh.positions = {{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}};
    mesh.uvs = {{0, 0}, {0, 2}, {2, 0}};
    mesh.AddTriangle(0, 1, 2);
    return mesh;
}

// The whole picture but the area kept, in shares: four bands round it, clockwise as seen.
void MakeFrame(Mesh& mesh, Rect kept) {
    mesh.Clear();
    const float xs[] = {0, kept.min.x, kept.max.x, 1}, ys[] = {0, kept.min.y, kept.max.y, 1};
    for (const float y : ys) {
        for (const float x : xs) {
            mesh.positions.emplace_back(x * 2 - 1, y * 2 - 1, 0);
            mesh.uvs.emplace_back(x, y);
        }
    }
    // Corners of cell (column, row) of the four by four grid of points.
    const auto cell = [&](uint32_t column, uint32_t row) {
        const uint32_t corner = row * 4 + column;
        mesh.AddQuad(corner, corner + 4, corner + 5, corner + 1);
    };
    for (uint32_t column = 0; column < 3; ++column) {
        cell(column, 0);
        cell(column, 2);
    }
    cell(0, 1);
    cell(2, 1);
    mesh.Changed();
}

}  // namespace

class Device::Backend {
public:
    explicit Backend(Device& device) : device(device) {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);
        glPolygonOffset(-1, -4);
        glDisable(GL_DITHER);
        for (const TextureWrap wrap : {TextureWrap::Clamp, TextureWrap::Repeat}) {
            GLuint& sampler = nearest[static_cast<size_t>(wrap)];
            glGenSamplers(1, &sampler);
            const GLint mode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, mode);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, mode);
        }
    }
    ~Backend() { glDeleteSamplers(static_cast<GLsizei>(nearest.size()), nearest.data()); }

    bool IsSoftware() const { return context->software; }
    Gl::Target& TargetOf(const RenderTexture& texture) {
        return Gl::Resident<Gl::Target>(texture.gpu, context, texture);
    }

    // Painting a texture or resolving a target binds other framebuffers, so it comes before Begin(). A texture is
    // uploaded here, and so are its changes: changing it once a draw of this frame has used it would have to wait
    // for the rasteriser to finish that draw.
    void Prepare(const Texture* texture) {
        if (const RenderTexture* target = AsTarget(texture)) {
            TargetOf(*target).Resolve();
        } else if (texture) {
            ImageOf(*texture).Bind(*texture);
        }
    }

    void Prepare(const DrawItem& item) {
        if (item.list) {
            for (const DrawList::Batch& batch : item.list->Batches()) {
                Prepare(batch.style.texture);
                Prepare(batch.style.mask);
            }
            return;
        }
        for (const ShaderProperty& property : item.material->Properties()) {
            if (const auto* texture = std::get_if<TextureValue>(&property.value)) Prepare(texture->get());
        }
    }

    void Begin(const RenderTexture& target, const View& newView, Clearing clearing) {
        TargetOf(target).BindForDrawing(IsSampled(target));
        view = &newView;
        ++viewNumber;
        const Color color = clearing.color.value_or(Color::Clear());
        glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
        glDepthMask(true);
        glClear((clearing.color ? GL_COLOR_BUFFER_BIT : 0) | (clearing.depth ? GL_DEPTH_BUFFER_BIT : 0));
    }

    void DrawMesh(const DrawItem& item, const RenderTexture* source = nullptr) {
        const Material& material = *item.material;
        const RenderState& state = material.state;
        const Texture* texture = source ? source : TextureOf(material, Material::kMainTexture);
        const bool skinned = !item.bonesToWorld.empty();
        Gl::Program* program = Use(material.GetShader(), {state.blend, texture != nullptr, skinned, state.fog});
        if (!program || item.mesh->indices.empty()) return;

        program->SetPose(item);
        program->SetTextureTransform(Upright(material.TextureTransform(), texture));
        SetProperties(*program, material, source);
        Gl::Resident<Gl::Geometry>(item.mesh->gpu, context).Bind(*item.mesh);
        Apply(state, glm::determinant(glm::mat3(item.toWorld)) < 0);
        if (state.shell) {
            glDepthMask(true);
            glColorMask(false, false, false, false);
            Submit(0, item.mesh->indices.size());
            glColorMask(true, true, true, true);
        }
        Submit(0, item.mesh->indices.size());
    }

    void DrawFlat(const DrawItem& item, bool inWorld) {
        if (item.list->IsEmpty()) return;
        flatGeometry.Bind(*item.list);
        Apply({.blend = Blend::Alpha, .twoSided = true, .depthTest = inWorld}, false);
        for (const DrawList::Batch& batch : item.list->Batches()) {
            const auto& [style, firstIndex, indexCount] = batch;
            // Over the screen, what hides all beneath it is drawn without blending, which spares the rasteriser
            // reading what is there. In the world it is blended still, as it must not write depth.
            const bool hides = !inWorld && Hides(*item.list, batch);
            const Blend blend = hides                                  ? Blend::Opaque
                                : style.effect == DrawEffect::Additive ? Blend::Additive
                                                                       : Blend::Alpha;
            Switch(GL_BLEND, !hides);
            // What has no texture is drawn with a white one, which halves the programs that the rasteriser keeps.
            Gl::Program* program = Use(*flatShader, {.blend = blend,
                                                     .textured = true,
                                                     .masked = style.mask != nullptr,
                                                     .greyscale = style.effect == DrawEffect::Greyscale});
            if (!program) break;
            program->SetPose(item);
            program->SetTextureTransform(Upright(kWholeTexture, style.texture));
            SetProperties(*program, style);
            // A texture shown pixel for pixel looks the same read from the nearest texel, which is far less work
            // than filtering four.
            const bool unfiltered = !inWorld && ShowsPixelForPixel(*item.list, batch);
            if (unfiltered) glBindSampler(0, NearestSampler(style.texture));
            Clip(inWorld ? std::nullopt : style.clip);
            Submit(firstIndex, indexCount);
            if (unfiltered) glBindSampler(0, 0);
        }
        Clip(std::nullopt);
    }

    const Mesh& Covering() const { return covering; }

    void DropTexturesUndrawnFor(int periods) {
        std::vector<const Texture*> undrawn;
        for (const Gl::Image* image : context->images) {
            // The card has the only copy of a sheet.
            if (image->lastDrawn <= period - periods && !image->Source().IsSheet()) undrawn.push_back(&image->Source());
        }
        for (const Texture* texture : undrawn) texture->gpu.resource.reset();
        ++period;
    }

    // Copies the area kept from the source, and gives the mesh that covers the rest. A copy between targets of one
    // size and format is a plain copy of memory in a software rasteriser, far cheaper than drawing those pixels.
    const Mesh& Keep(const RenderTexture& target, const RenderTexture& source, Rect kept) {
        if (kept != frameKept) MakeFrame(frame, frameKept = kept);
        TargetOf(target).CopyFrom(TargetOf(source), kept);
        return frame;
    }
    // Whether the target is drawn through its samples, which cannot be copied into.
    bool IsSampled(const RenderTexture& target) const { return device.multisampling && !target.IsTemporary(); }

    void HandOverIfMany() {
        if (waitingTriangles < kTrianglesPerHandOver) return;
        glFlush();
        waitingTriangles = 0;
    }

private:
    Gl::Image& ImageOf(const Texture& texture) {
        Gl::Image& image = Gl::Resident<Gl::Image>(texture.gpu, context, texture);
        image.lastDrawn = period;
        return image;
    }

    Gl::Program* Use(const Shader& shader, Gl::Features features) {
        auto& programs = Gl::Resident<Gl::ProgramSet>(shader.gpu, context).programs;
        Gl::Program& program = programs.try_emplace(features, context, shader, features).first->second;
        if (!program.IsValid()) return nullptr;
        program.Use(*view, viewNumber);
        return &program;
    }

    void SetProperties(const Gl::Program& program, const Material& material, const RenderTexture* source) {
        int unit = 0;
        for (const auto& [name, location, type] : program.Properties()) {
            if (type == GL_SAMPLER_2D) {
                glUniform1i(location, unit);
                glActiveTexture(GL_TEXTURE0 + unit++);
                if (source && name == "_DepthTex") {
                    glBindTexture(GL_TEXTURE_2D, TargetOf(*source).DepthName());
                } else {
                    Bind(source && name == Material::kMainTexture ? source : TextureOf(material, name));
                }
            } else if (type == GL_FLOAT_MAT4) {
                if (const Mat4* matrix = material.Find<Mat4>(name))
                    glUniformMatrix4fv(location, 1, false, &(*matrix)[0].x);
            } else {
                const Vec4 value = material.GetVector(name);
                type == GL_FLOAT ? glUniform1f(location, value.x) : glUniform4fv(location, 1, &value.x);
            }
        }
    }

    void SetProperties(const Gl::Program& program, const DrawStyle& style) {
        for (const auto& [name, location, type] : program.Properties()) {
            if (type == GL_SAMPLER_2D) {
                const int unit = name == Material::kMainTexture ? 0 : 1;
                glUniform1i(location, unit);
                glActiveTexture(GL_TEXTURE0 + unit);
                Bind(unit == 0 ? style.texture : style.mask);
            } else {
                // From a position to the mask's texture, whose y runs the other way.
                const Vec2 scale = style.maskUv.Size() / style.maskArea.Size() * Vec2(1, -1);
                const Vec2 offset = style.maskUv.min - Vec2(style.maskArea.min.x, style.maskArea.max.y) * scale;
                const Vec4 transform = Upright({scale, offset}, style.mask);
                glUniform4fv(location, 1, &transform.x);
            }
        }
    }

    // Whether the batch shows nothing of what lies beneath it: its texture and the colour of every corner are opaque,
    // and it neither adds its light nor takes a mask's alpha. The batch's textures are on the card by now.
    bool Hides(const DrawList& list, const DrawList::Batch& batch) {
        const DrawStyle& style = batch.style;
        if (style.effect == DrawEffect::Additive || style.mask || AsTarget(style.texture)) return false;
        if (!ImageOf(style.texture ? *style.texture : white).IsOpaque()) return false;
        const std::span<const DrawVertex> vertices = list.Vertices();
        return std::ranges::all_of(list.Indices().subspan(batch.firstIndex, batch.indexCount),
                                   [&](uint32_t index) { return vertices[index].color.a == UINT8_MAX; });
    }

    // Whether each triangle shows the batch's texture unscaled and unturned, though maybe upside down, with the centres
    // of its texels on those of the pixels. Positions are the target's pixels.
    bool ShowsPixelForPixel(const DrawList& list, const DrawList::Batch& batch) {
        // Of a texel, in pixels: what tells a texture shown pixel for pixel from one filtered between texels.
        constexpr float kTolerance = 1e-3f;
        const Texture* texture = batch.style.texture;
        // Plain colour is all one texel.
        if (!texture) return true;
        const RenderTexture* target = AsTarget(texture);
        const Vec2 size = target ? TargetOf(*target).Size() : ImageOf(*texture).Size();
        // Texels from the corner where the card starts them, as Upright turns a target's coordinates.
        const auto texel = [&](const DrawVertex& vertex) {
            return size * (target ? Vec2(vertex.uv.x, 1 - vertex.uv.y) : vertex.uv);
        };
        const auto isWhole = [&](float value) { return std::abs(value - std::round(value)) < kTolerance; };
        const std::span<const DrawVertex> vertices = list.Vertices();
        const std::span<const uint32_t> indices = list.Indices().subspan(batch.firstIndex, batch.indexCount);
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            // How far each corner's texel lies from its pixel, across and down; down is a sum where the texture is
            // shown upside down.
            std::array<Vec2, 3> straight, turned;
            for (size_t corner = 0; corner < 3; ++corner) {
                const DrawVertex& vertex = vertices[indices[i + corner]];
                const Vec2 at = texel(vertex);
                straight[corner] = at - vertex.position;
                turned[corner] = {at.x - vertex.position.x, at.y + vertex.position.y};
            }
            const auto fits = [&](const std::array<Vec2, 3>& offsets) {
                return isWhole(offsets[0].x) && isWhole(offsets[0].y) && std::ranges::all_of(offsets, [&](Vec2 offset) {
                           return Distance(offset, offsets[0]) < kTolerance;
                       });
            };
            if (!fits(straight) && !fits(turned)) return false;
        }
        return true;
    }

    GLuint NearestSampler(const Texture* texture) const {
        const bool repeats = texture && !AsTarget(texture) && texture->GetSampling().wrap == TextureWrap::Repeat;
        return nearest[static_cast<size_t>(repeats ? TextureWrap::Repeat : TextureWrap::Clamp)];
    }

    void Bind(const Texture* texture) {
        if (const RenderTexture* target = AsTarget(texture)) {
            glBindTexture(GL_TEXTURE_2D, TargetOf(*target).ColorName());
        } else {
            if (!texture) texture = &white;
            ImageOf(*texture).Bind(*texture);
        }
    }

    static void Clip(const std::optional<Rect>& clip) {
        Switch(GL_SCISSOR_TEST, clip.has_value());
        if (!clip) return;
        const Vec2i corner = glm::round(clip->min), size = glm::max(Vec2i(glm::round(clip->max)) - corner, 0);
        glScissor(corner.x, corner.y, size.x, size.y);
    }

    void Submit(size_t firstIndex, size_t indexCount) {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
        device.statistics.triangles += static_cast<int>(indexCount / 3);
        waitingTriangles += static_cast<int>(indexCount / 3);
        ++device.statistics.drawCalls;
    }

    Device& device;
    std::unique_ptr<Window> unseenWindow =
        Window::Exists() ? nullptr : std::make_unique<Window>(Window::Settings{.size{64}, .offscreen = true});
    std::shared_ptr<const Gl::Context> context = DescribeContext();
    std::shared_ptr<const Shader> flatShader = Shader::Find("Canvas");
    Gl::Geometry flatGeometry{context};
    Mesh covering = CoveringTriangle();
    Mesh frame;
    Rect frameKept;
    Texture white{Bitmap({1, 1}, Color::White())};
    const View* view = nullptr;
    int viewNumber = 0;
    // The periods of drawing that DropTexturesUndrawnFor has ended.
    int period = 0;
    // Submitted since the last hand-over.
    int waitingTriangles = 0;
    // Samplers that read the nearest texel, for textures that clamp and that repeat.
    std::array<GLuint, 2> nearest{};
};

Device::Device() : backend(std::make_unique<Backend>(*this)) {
    multisampling = !backend->IsSoftware();
#ifdef __GLIBC__
    // Pictures, targets and meshes come and go by the megabyte. Each gets pages of its own, handed back when it goes,
    // instead of leaving holes in the heap that later scenes only partly fill.
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
    // Large blocks freed before now may have raised this by megabytes; each thread that paints a picture has a heap
    // of its own, and dozens paint at once as a scene opens, so each would keep that much.
    mallopt(M_TRIM_THRESHOLD, kHandBackFrom);
#endif
}

Device::~Device() = default;

void Device::Draw(const RenderTexture& target, const View& view, Clearing clearing, std::span<const DrawItem> items) {
    for (const DrawItem& item : items) backend->Prepare(item);
    backend->Begin(target, view, clearing);
    for (const DrawItem& item : items) {
        item.list ? backend->DrawFlat(item, true) : backend->DrawMesh(item);
        backend->HandOverIfMany();
    }
}

void Device::DrawFlat(const RenderTexture& target, const DrawList& list) {
    const Vec2 size = target.Size();
    const View view{.projection = glm::ortho(0.f, size.x, 0.f, size.y)};
    const DrawItem item{.list = &list};
    backend->Prepare(item);
    backend->Begin(target, view, {});
    backend->DrawFlat(item, false);
}

void Device::Cover(const RenderTexture& target, const View& view, const Material& material, const RenderTexture* source,
                   Rect kept) {
    backend->Prepare(source);
    const bool keeps = source && !kept.IsEmpty() && !backend->IsSampled(target) && !backend->IsSampled(*source);
    const DrawItem item{keeps ? &backend->Keep(target, *source, kept) : &backend->Covering(), &material};
    backend->Prepare(item);
    backend->Begin(target, view, {});
    backend->DrawMesh(item, source);
}

void Device::DropTexturesUndrawnFor(int periods) {
    backend->DropTexturesUndrawnFor(periods);
}

void Device::Upload(const Texture& texture) {
    backend->Prepare(&texture);
}

void Device::Upload(const DrawList& list) {
    backend->Prepare(DrawItem{.list = &list});
}

Bitmap Device::Read(const RenderTexture& texture, int shrink) {
    return backend->TargetOf(texture).Read(shrink);
}

void Device::Present(const RenderTexture& texture) {
    Gl::Target& target = backend->TargetOf(texture);
    target.BindForReading();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const Vec2i size = target.Size();
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Device::Finish() {
    glFinish();
}

}  // namespace Engine
