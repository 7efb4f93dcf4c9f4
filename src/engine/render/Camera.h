// Draws what it sees along its +z, to the screen or into a texture. One with a texture draws only in frames in which
// that texture is shown. Viewport points run from (0, 0) at the bottom left to (1, 1), and screen points likewise in
// pixels; the z of both is the distance in front of the camera.
#pragma once

#include <optional>

#include "engine/render/Frustum.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace Engine {

class Environment;
class ImageEffect;
struct Shader;

// What a camera starts its picture with. Without an environment, the sky is the background colour.
enum class CameraClear { Sky, Color, Depth, Nothing };

class Camera : public Component {
public:
    static constexpr int kOrder = kEngineOrder;
    static void Describe(Schema<Camera>& schema);

    // The enabled camera tagged "MainCamera", or else the first that draws to the screen.
    static Camera* Main();

    Vec2i PixelSize() const;
    float Aspect() const;
    Mat4 WorldToCameraMatrix() const { return WorldToCamera(Pose().Position(), Pose().Rotation()); }
    Mat4 ProjectionMatrix() const;
    Frustum GetFrustum() const { return Frustum(ProjectionMatrix() * WorldToCameraMatrix()); }

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(PixelSize(), 1); }
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1)); }
    // From the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    // Draws now, whether or not it is enabled or the frame is drawn. A shader, if given, replaces every material.
    void Render(std::shared_ptr<const Shader> replacement = nullptr);
    // Covers the picture with a material: for OnPostRender.
    void DrawScreenQuad(const Material& material);
    // Draws the target texture's next picture, leaving the one shown now untouched in a spare until then.
    void RenderAhead();
    // Whether the target texture holds a picture drawn ahead at the end of the last frame's drawing, or of this one's.
    bool HasPictureAhead() const;
    // Gives back the card's memory of the target texture and of the spare: for a temporary one that is not shown.
    void ReleaseTarget();

    void OnEnable() override;
    void OnDisable() override;

    // Degrees, from the bottom of the picture to its top.
    float fieldOfView = 60;
    bool orthographic = false;
    // Half the picture's height.
    float orthographicSize = 5;
    float nearPlane = 0.3f, farPlane = 1000;
    // These replace what would follow from the target and the lens.
    std::optional<float> aspect;
    std::optional<Mat4> projection;

    // Shows models in their highest detail, for a showroom.
    bool closeUp = false;

    // Lower depths draw first.
    float depth = 0;
    LayerMask cullingMask = LayerMask::All();
    CameraClear clear = CameraClear::Sky;
    Color backgroundColor = Color::FromRgb(0x2B1B3D);
    std::shared_ptr<RenderTexture> targetTexture;

private:
    Environment* FindEnvironment() const;
    View MakeView(const Environment* environment) const;
    const RenderTexture& Buffer(size_t index);
    void PrepareEffects(const View& view, std::span<ImageEffect* const> effects);

    std::vector<DrawItem> items;
    // Image effects draw back and forth between them.
    std::array<std::unique_ptr<RenderTexture>, 2> buffers;
    // Where the picture in progress is.
    const RenderTexture* canvas = nullptr;
    // What the target texture showed before the picture drawn ahead, and the frame that drew that.
    std::unique_ptr<RenderTexture> spare;
    int64_t framePictured = -2;
    bool effectsPrepared = false;
};

}  // namespace Engine
