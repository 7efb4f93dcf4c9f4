// An element's rectangle within its parent's, in canvas units with +y up. It sets the position of the object's
// Transform, and follows when code moves that instead; rotation and scale stay the Transform's own.
// Nothing is laid out until it is drawn, touched or asked for. docs/screens.md describes the authored fields.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"

namespace Engine {

// Fractions of the parent. On an axis where they differ the element stretches between them.
struct Anchors {
    Vec2 min, max;
};

// An Alignment, Stretch, Row, Column, TopEdge, BottomEdge, LeftEdge, RightEdge, [x, y] or [left, bottom, right, top].
template <>
struct Codec<Anchors> {
    static void Read(const Node& node, Anchors& anchors, const LoadContext&);
};

// The axes on which an element takes the size of its content: its text, or its layout group's children.
enum class ContentFit { None, Width, Height, Both };

class RectTransform : public Component {
public:
    static constexpr int kOrder = kEngineOrder - 1;
    static void Describe(Schema<RectTransform>& schema);

    // Adds one that fills the parent if the object has none.
    static RectTransform& Of(SceneObject& object);

    // The offset from where the anchors and margins, or the parent's layout group, put it.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);

    Anchors GetAnchors() const;
    void SetAnchors(Anchors value) { anchors = value; }
    bool Stretches(int axis) const { return GetAnchors().min[axis] != GetAnchors().max[axis]; }

    // How much larger it is than the box between its anchors: simply its size, unless it stretches.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 delta);
    // From the anchors to the bottom left corner and to the top right one.
    Rect Offsets() const;
    void SetOffsets(Rect offsets);

    // These bring it and all above it up to date. The local rectangle lies around the pivot.
    Rect LocalRect();
    Vec2 Size() { return LocalRect().Size(); }
    void SetSize(Vec2 size) { SetSizeDelta(SizeDelta() + size - Size()); }
    // On a screen canvas, world units are pixels.
    Vec3 WorldPosition();
    // Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners();
    // The box around it in another object's space.
    Rect BoxIn(const Transform& space);
    Vec2 ScreenToLocal(Vec2 screenPoint);
    // Also brings all below it up to date.
    void LayOutNow();

    // For layout: its own size if it has one on that axis, else its content's, which may be 0.
    bool HasOwnSize(int axis) const { return !Stretches(axis) && size[axis] > 0 && !Fits(axis); }
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    // The place that the parent's layout group gives it, from the parent's top left corner.
    void SetSlot(Rect area);
    // One step of a pass from the top: takes its place in the parent and arranges its children.
    Rect Place(Rect parent);

    void OnCreate() override;

private:
    bool Fits(int axis) const {
        return fit == ContentFit::Both || fit == (axis == 0 ? ContentFit::Width : ContentFit::Height);
    }
    // The point of the element that lies on the anchor, and how far the margins push it in.
    Vec2 Grip() const;
    Vec2 MarginShift() const;
    Rect AreaIn(Rect parent) const;
    void Occupy(Rect area);
    bool WasMovedByCode() const { return placedAt && *placedAt != Vec2(Pose().LocalPosition()); }

    std::optional<Anchors> anchors;
    std::optional<Vec2> pivot;
    Vec2 at, size;
    Edges margin;
    ContentFit fit = ContentFit::None;

    Rect slot;
    Ref<SceneObject> slotGiver;
    Rect localRect;
    std::optional<Vec2> placedAt;
};

}  // namespace Engine
