/*
 * Turns a camera's fields into a picture: it works out matrices and viewport conversions, gathers
 * and sorts draw items, and has the Device draw them into the screen texture or the target
 * texture. Render is the core: it takes the view after the object's pre-render callbacks, collects
 * items through Graphics, then runs the enabled image effects through two buffers that take turns.
 * RenderAhead wraps it, first swapping the target's card memory with a spare so that the picture
 * now shown survives. Enabling and disabling add the camera to Graphics and remove it, and
 * Graphics::DrawScreen calls Render.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/Device.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"

namespace Engine {
namespace {

const Registered<Camera> registered;

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("fieldOfView", &Camera::fieldOfView).Field("orthographic", &Camera::orthographic);
    schema.Field("orthographicSize", &Camera::orthographicSize);
    schema.Field("nearPlane", &Camera::nearPlane).Field("farPlane", &Camera::farPlane);
    schema.Field("closeUp", &Camera::closeUp).Field("depth", &Camera::depth).Field("cullingMask", &Camera::cullingMask);
    schema.Field("clear", &Camera::clear).Field("backgroundColor", &Camera::backgroundColor);
}

// A tagged camera wins even if it draws to a texture; the fallback must draw to the screen. Null
// when there is neither.
Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : Shared<Graphics>().Cameras()) {
        if (camera->Object().Tag() == "MainCamera") return camera;
        if (!first && !camera->targetTexture) first = camera;
    }
    return first;
}

void Camera::OnEnable() {
    Shared<Graphics>().Add(*this);
}

void Camera::OnDisable() {
    Shared<Graphics>().Remove(*this);
    // It is drawn anew each frame that shows it, so nothing is lost.
    if (targetTexture && targetTexture->IsTemporary()) ReleaseTarget();
    // The spare only held the picture shown before the last one.
    spare.reset();
}

// Needs a target texture, which it uses unchecked; its callers test for one first.
void Camera::ReleaseTarget() {
    targetTexture->Release();
    spare.reset();
}

// At least 1 on each side, so that Aspect does not divide by zero and Buffer does not ask for an
// empty texture.
Vec2i Camera::PixelSize() const {
    return glm::max(targetTexture ? targetTexture->Size() : Shared<Screen>().size, 1);
}

float Camera::Aspect() const {
    // In floats, since whole numbers would make 1920 / 1080 come out as 1.
    const Vec2 size = PixelSize();
    return aspect.value_or(size.x / size.y);
}

Mat4 Camera::ProjectionMatrix() const {
    if (projection) return *projection;
    if (!orthographic) return glm::perspectiveRH_NO(ToRadians(fieldOfView), Aspect(), nearPlane, farPlane);
    // With a size of 5 and an aspect of 2, the box is 20 wide and 10 high.
    const Vec2 half = Vec2(Aspect(), 1) * orthographicSize;
    return glm::orthoRH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = Pose().InverseTransformDirection(world - Pose().Position());
    // The pose looks along +z but the projection along -z, hence the flipped sign. At the eye of a
    // perspective camera w is 0, and the point then gives (0, 0) instead of a division by zero.
    const Vec4 clip = ProjectionMatrix() * Vec4(local.x, local.y, -local.z, 1);
    return {clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Mat4 matrix = ProjectionMatrix();
    // Undoes the projection without inverting the matrix: onAxis is where the point straight ahead
    // at that depth lands, which includes the shift of an off-centre projection. With a square 90
    // degree lens, (1, 0.5, 10) has a w of 10 and scales of 1, so sideways is (10, 0).
    const Vec4 onAxis = matrix * Vec4(0, 0, -viewport.z, 1);
    const Vec2 sideways = ((Vec2(viewport) * 2.f - 1.f) * onAxis.w - Vec2(onAxis)) / Vec2(matrix[0].x, matrix[1].y);
    return Pose().Position() + Pose().TransformDirection({sideways, viewport.z});
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // Two points at different depths give the direction, so this holds for an orthographic camera
    // too, whose rays are parallel.
    const Vec3 origin = ScreenToWorldPoint({screen, nearPlane});
    return {origin, Normalized(ScreenToWorldPoint({screen, farPlane}) - origin)};
}

void Camera::Render(std::shared_ptr<const Shader> replacement) {
    auto& graphics = Shared<Graphics>();
    auto& device = Shared<Device>();
    Object().Notify(&Component::OnPreCull);
    Object().Notify(&Component::OnPreRender);

    // Read only now, as the callbacks above may have moved the camera or changed its fields.
    Environment* const environment = FindEnvironment();
    const View view = MakeView(environment);
    items.clear();
    graphics.Collect(view, cullingMask, items);
    std::optional<Material> substitute;
    if (replacement) {
        // The items point at this local material, so it must live until they are drawn below. The
        // sky joins them later and keeps its own materials.
        substitute.emplace(std::move(replacement));
        for (DrawItem& item : items) item.material = &*substitute;
    }
    const bool showsSky = clear == CameraClear::Sky && environment;
    if (showsSky) environment->CollectSky(items);
    SortForDrawing(items);
    // Cameras whose textures these items show draw now, before this one starts its own picture.
    graphics.SupplyTextures(items);

    std::vector<ImageEffect*> effects = Object().GetComponents<ImageEffect>();
    // On the first call only, and before the disabled effects are dropped, as those are the ones
    // it prepares.
    if (!std::exchange(effectsPrepared, true)) PrepareEffects(view, effects);
    std::erase_if(effects, [](const ImageEffect* effect) { return !effect->IsEnabled(); });
    const RenderTexture& target = targetTexture ? *targetTexture : graphics.ScreenTexture();
    // With two effects, the scene goes to buffer 0, the first effect to buffer 1 and the second to
    // the target; with none, the scene goes straight to the target.
    const auto stage = [&](size_t index) { return index < effects.size() ? &Buffer(index) : &target; };

    Clearing clearing{.depth = clear != CameraClear::Nothing};
    if (clear == CameraClear::Color || (clear == CameraClear::Sky && !showsSky)) clearing.color = backgroundColor;
    if (showsSky) clearing.color = environment->sky.horizon.WithAlpha(1);
    // Set only until the callbacks below return; outside that span DrawScreenQuad does nothing.
    canvas = stage(0);
    device.Draw(*canvas, view, clearing, items);
    Object().Notify(&Component::OnRenderObject);
    Object().Notify(&Component::OnPostRender);
    canvas = nullptr;
    for (size_t i = 0; i < effects.size(); ++i) {
        const Material& material = effects[i]->OnRenderImage(*this);
        device.Cover(*stage(i + 1), view, material, stage(i), effects[i]->KeptArea(*this));
    }
}

void Camera::RenderAhead() {
    // Needs a target texture. The two trade memory, so their sizes must match, and a resize calls
    // for a new spare.
    if (!spare || spare->Size() != targetTexture->Size())
        spare = std::make_unique<RenderTexture>(targetTexture->Size());
    // The picture shown now may still be being drawn over the screen.
    std::swap(targetTexture->gpu.resource, spare->gpu.resource);
    Render();
    framePictured = Time::Frame();
}

// A picture from frame 10 counts in frames 10 and 11 but not in 12. The resource is tested too,
// since ReleaseTarget may have given it up in between.
bool Camera::HasPictureAhead() const {
    return targetTexture && targetTexture->gpu.resource && framePictured >= Time::Frame() - 1;
}

void Camera::DrawScreenQuad(const Material& material) {
    if (canvas) Shared<Device>().Cover(*canvas, {}, material);
}

// An effect that is off may come on at any moment, in the middle of a race. What the driver compiles to draw it is
// compiled as the camera first draws, behind the loading screen, by drawing it once into pictures as small as will
// do. The driver also compiles apart for sides that are powers of two, so theirs are where the camera's are.
void Camera::PrepareEffects(const View& view, std::span<ImageEffect* const> effects) {
    constexpr int kPowerOfTwo = 2, kOther = 3;
    const auto side = [](int pixels) {
        return std::has_single_bit(static_cast<unsigned>(pixels)) ? kPowerOfTwo : kOther;
    };
    // For a camera of 1024 by 720 this is 2 by 3.
    const Vec2i size{side(PixelSize().x), side(PixelSize().y)};
    std::optional<RenderTexture> source, target;
    for (ImageEffect* effect : effects) {
        // The Render that called this draws the enabled ones itself.
        if (effect->IsEnabled()) continue;
        if (!source) source.emplace(size), target.emplace(size);
        Shared<Device>().Cover(*target, view, effect->OnRenderImage(*this), &*source);
    }
}

// Null makes MakeView fall back on StudioLighting.
Environment* Camera::FindEnvironment() const {
    return targetTexture && clear != CameraClear::Sky ? nullptr : FindComponent<Environment>();
}

View Camera::MakeView(const Environment* environment) const {
    return {.worldToCamera = WorldToCameraMatrix(),
            .projection = ProjectionMatrix(),
            .position = Pose().Position(),
            .nearPlane = nearPlane,
            .farPlane = farPlane,
            .lighting = environment ? environment->GetLighting() : StudioLighting(Pose().Rotation()),
            .time = Time::Now(),
            .isCloseUp = closeUp};
}

// Neighbouring stages fall on different buffers, so an effect does not read the texture it writes.
// A buffer is remade when the camera's pixel size changes.
const RenderTexture& Camera::Buffer(size_t index) {
    std::unique_ptr<RenderTexture>& buffer = buffers[index % buffers.size()];
    if (!buffer || buffer->Size() != PixelSize()) buffer = std::make_unique<RenderTexture>(PixelSize());
    return *buffer;
}

}  // namespace Engine
