/*
 * Paints a described subject into a bitmap without running it in the game. Paint collects draw
 * items from the subject's enabled drawables, places the camera from them or from `lookAt`,
 * renders into an enlarged target and shrinks it on reading back. Outlined is a second, flat pass
 * that lays a background and a ring of silhouettes under the finished image. Both passes draw
 * through the one shared Device, so its multisampling switch is changed for the whole of the work
 * and then put back.
 */
#include "engine/render/Picture.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/ObjectBuilder.h"
#include "engine/render/Device.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Environment.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// Per side: a picture of 256 by 256 is drawn at 768 by 768, nine pixels for each one kept.
constexpr int kSupersampling = 3;
constexpr int kOutlineStamps = 12;
constexpr float kFarPlane = 2000;

const Registered<Picture> registered;

// The nearest place from which a camera that is turned so sees every vertex within the slopes of its view.
Vec3 FittingPosition(std::span<const DrawItem> items, Quat rotation, Vec2 slopes) {
    // Each side of the view is pushed in until it touches; the camera goes where opposite sides meet.
    Vec2 high(-kInfinity), low(kInfinity);
    // Works in the camera's axes, where depth grows along z. With vertices at x = -1 and x = 1,
    // both at z = 0, and a slope of 0.5, high is 1 and low is -1, so the depth is -2: from two
    // units back, the view is just one unit wide to each side.
    for (const DrawItem& item : items) {
        for (int i = 0; item.mesh && i < item.mesh->VertexCount(); ++i) {
            const size_t bone = item.mesh->bones.empty() ? 0 : item.mesh->bones[i];
            // An item without bone matrices has an empty span here, so its vertices all go by
            // toWorld.
            const Mat4& toWorld = bone < item.bonesToWorld.size() ? item.bonesToWorld[bone] : item.toWorld;
            const Vec3 point = Inverse(rotation) * TransformPoint(toWorld, item.mesh->positions[i]);
            high = glm::max(high, Vec2(point) - slopes * point.z);
            low = glm::min(low, Vec2(point) + slopes * point.z);
        }
    }
    const Vec2 depths = (low - high) / (2.f * slopes);
    // The smaller depth is the one further back, so the axis that needs more room decides and the
    // other is centred with room to spare.
    return rotation * Vec3((low + high) / 2.f, std::min(depths.x, depths.y));
}

}  // namespace

// Stamps the silhouette in a ring, and the subject on top.
Bitmap Outlined(const Texture& subject, float outline, Color outlineColor, Color background) {
    const Rect area{{0, 0}, subject.Size()};
    DrawList list;
    list.AddRect({}, area, background);
    // With no outline the ring is skipped, and just the background and the subject are drawn.
    // Otherwise the stamps lie 30 degrees apart: number 3 is shifted by (0, outline).
    for (int i = 0; outline > 0 && i < kOutlineStamps; ++i) {
        const float bearing = 2 * kPi * i / kOutlineStamps;
        const Vec2 offset = Vec2(std::cos(bearing), std::sin(bearing)) * outline;
        const Rect stamp = Rect::FromSize(offset, area.max);
        list.AddRect({.mask = &subject, .maskArea = stamp}, stamp, outlineColor);
    }
    list.AddRect({&subject}, area);
    const RenderTexture framed(subject.Size());
    Shared<Device>().DrawFlat(framed, list);
    return framed.ReadPixels();
}

void Picture::Describe(Schema<Picture>& schema) {
    schema.Shorthand("subject", &Picture::SetSubject).Field("size", &Picture::size);
    schema.Field("yaw", &Picture::yaw).Field("pitch", &Picture::pitch).Field("roll", &Picture::roll);
    schema.Field("fieldOfView", &Picture::fieldOfView).Field("lookAt", &Picture::lookAt);
    schema.Field("distance", &Picture::distance).Field("margin", &Picture::margin);
    schema.Field("background", &Picture::background);
    schema.Field("outline", &Picture::outline).Field("outlineColor", &Picture::outlineColor);
    // Paint follows `subject` without testing it, and relies on this check.
    schema.AfterLoad([](const Picture& picture) {
        if (!picture.subject) throw ContentError("a picture needs a subject");
    });
}

// A scalar is read as a reference to an existing object. Anything else builds a new object under
// the world's Templates and fills it from the node.
void Picture::SetSubject(const Node& node) {
    if (node.IsScalar()) {
        subject = ReadValue<Ref<SceneObject>>(node);
        return;
    }
    auto& world = Shared<World>();
    subject = &world.NewObject("Subject", &world.Templates());
    ObjectBuilder::Fill(*subject, node);
}

Bitmap Picture::Paint() const {
    const Quat rotation = Euler(pitch, yaw, roll);
    // The view starts at the origin because the drawables need one to collect for, while the
    // fitted position is known only from what they collect. Position and matrix are set again
    // below.
    View view{.worldToCamera = WorldToCamera({}, rotation), .lighting = StudioLighting(rotation), .isCloseUp = true};
    std::vector<DrawItem> items;
    for (Drawable* drawable : subject->GetComponentsInChildren<Drawable>()) {
        // A distance of 0 makes Renderer::MeshFor choose the detailed mesh, however far back the
        // camera ends up.
        if (drawable->IsEnabled() && !drawable->WorldBounds().IsEmpty()) drawable->Collect(view, 0, items);
    }

    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    // Half the view's width and height at unit depth. The margin is taken from both sides, so 0.05
    // leaves 90% of the view to the subject; it has no effect when `lookAt` is given.
    const Vec2 slopes = Vec2(aspect, 1) * std::tan(ToRadians(fieldOfView / 2)) * (1 - 2 * margin);
    view.position = lookAt ? *lookAt - rotation * kForward * distance : FittingPosition(items, rotation, slopes);
    view.worldToCamera = WorldToCamera(view.position, rotation);
    view.projection = glm::perspectiveRH_NO(ToRadians(fieldOfView), aspect, 0.2f, kFarPlane);
    Color clearColor = Color::Clear();
    // The sky joins the items only after the camera is placed, or its vertices would count in the
    // fitting. It must still come before the sorting.
    if (auto* environment = subject->GetComponentInChildren<Environment>()) {
        view.lighting = environment->GetLighting();
        environment->CollectSky(items);
        clearColor = environment->sky.horizon.WithAlpha(1);
    }
    SortForDrawing(items);

    auto& device = Shared<Device>();
    const RenderTexture target(size * kSupersampling);
    // Stays off through Outlined too, which draws with the same device.
    const bool usual = std::exchange(device.multisampling, false);
    device.Draw(target, view, {clearColor, true}, items);
    Bitmap bitmap = target.ReadPixels(kSupersampling);
    if (outline > 0 || background.a > 0)
        bitmap = Outlined(Texture(std::move(bitmap)), outline, outlineColor, background);
    device.multisampling = usual;
    return bitmap;
}

}  // namespace Engine
