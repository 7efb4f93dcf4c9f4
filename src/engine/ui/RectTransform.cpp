/*
 * Turns anchors, margins, size and offset into a place within the parent's rectangle, in passes
 * that run from the top down. `Place` is one step: `AreaIn` works out the area, `Occupy` writes it
 * to the Transform, and the object's elements then arrange their children, whose own steps must
 * come later. `LocalRect` runs such steps for the object and the rectangles above it, `LayOutNow`
 * also for the active ones below. `placedAt` holds the position last written, so a Transform that
 * differs from it was moved by code, and the difference goes into `at`.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

const Registered<RectTransform> registered;

// An object without a rectangle passes its parent's on.
RectTransform* NearestAbove(const SceneObject& object) {
    return object.Parent() ? object.Parent()->GetComponentInParent<RectTransform>() : nullptr;
}

void LayOutChildren(const SceneObject& object, Rect area) {
    for (const SceneObject* child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        LayOutChildren(*child, rect ? rect->Place(area) : area);
    }
}

template <class Visit>
void ForEachElement(const SceneObject& object, Visit visit) {
    for (Component* component : object.Components()) {
        if (auto* element = As<UiElement>(*component); element && element->IsEnabled()) visit(*element);
    }
}

}  // namespace

void Codec<Anchors>::Read(const Node& node, Anchors& anchors, const LoadContext&) {
    static const std::map<std::string_view, Anchors> kStretching = {
        {"Stretch", {{0, 0}, {1, 1}}},  {"Row", {{0, 0.5f}, {1, 0.5f}}},  {"Column", {{0.5f, 0}, {0.5f, 1}}},
        {"TopEdge", {{0, 1}, {1, 1}}},  {"BottomEdge", {{0, 0}, {1, 0}}}, {"LeftEdge", {{0, 0}, {0, 1}}},
        {"RightEdge", {{1, 0}, {1, 1}}}};
    if (node.IsList() && node.Items().size() == 4) {
        const Vec4 numbers = ReadValue<Vec4>(node);
        anchors = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
    } else if (node.IsScalar() && kStretching.contains(node.Text())) {
        anchors = kStretching.at(node.Text());
    } else {
        anchors.min = anchors.max = node.IsList() ? ReadValue<Vec2>(node) : Fractions(ReadValue<Alignment>(node));
    }
}

void RectTransform::Describe(Schema<RectTransform>& schema) {
    schema.Field("anchor", &RectTransform::anchors)
        .Field("pivot", &RectTransform::pivot)
        .Field("at", &RectTransform::at)
        .Field("size", &RectTransform::size)
        .Field("margin", &RectTransform::margin)
        .Field("fit", &RectTransform::fit);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    return rect ? *rect : object.AddComponent<RectTransform>();
}

// A first, cheap placement, so that the Transform is about right for creation hooks and a move by code is noticed.
void RectTransform::OnCreate() {
    if (placedAt) return;
    const RectTransform* above = NearestAbove(Object());
    // Takes the parent's rectangle as it last was, without laying out anything above.
    Occupy(AreaIn(above ? above->localRect : Rect{}));
}

Vec2 RectTransform::AnchoredPosition() {
    if (WasMovedByCode()) LocalRect();
    return at;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // `AnchoredPosition` must come first: it takes in a move by code that `at` does not show yet.
    const Vec2 shift = position - AnchoredPosition();
    at = position;
    // Before the first placement only `at` is kept. After it, `placedAt` and the Transform move
    // together, since a difference would count as a move by code.
    if (!placedAt) return;
    *placedAt += shift;
    Pose().SetLocalPosition(Vec3(*placedAt, Pose().LocalPosition().z));
}

Anchors RectTransform::GetAnchors() const {
    if (anchors) return *anchors;
    // Without authored anchors, an axis with no size and no fit stretches from 0 to 1, and any
    // other sits at 0.5. A size of (200, 0) gives min (0.5, 0) and max (0.5, 1).
    const Vec2 reach(size.x == 0 && !Fits(0) ? 0.5f : 0, size.y == 0 && !Fits(1) ? 0.5f : 0);
    return {0.5f - reach, 0.5f + reach};
}

Vec2 RectTransform::Grip() const {
    return pivot.value_or(GetAnchors().min);
}

Vec2 RectTransform::MarginShift() const {
    // The anchor weighs the margins: 0 pushes in by the lower one, 1 back by the upper one, and
    // 0.5 by half their difference. Left 10 and right 30 shift a centred element by -10.
    return glm::mix(margin.Lower(), -margin.Upper(), GetAnchors().min);
}

Rect RectTransform::Offsets() const {
    Rect offsets = Rect::FromSize(at + MarginShift() - Grip() * size, size);
    for (const int axis : {0, 1}) {
        if (!Stretches(axis)) continue;
        offsets.min[axis] = at[axis] + margin.Lower()[axis];
        offsets.max[axis] = at[axis] - margin.Upper()[axis];
    }
    return offsets;
}

// The inverse of `Offsets`: where the element stretches, the margins change and `at` stays;
// elsewhere `size` and `at` change.
void RectTransform::SetOffsets(Rect offsets) {
    // Pins the derived anchors, which could change once `size` does.
    anchors = GetAnchors();
    if (Stretches(0)) std::tie(margin.left, margin.right) = std::pair(offsets.min.x - at.x, at.x - offsets.max.x);
    if (Stretches(1)) std::tie(margin.bottom, margin.top) = std::pair(offsets.min.y - at.y, at.y - offsets.max.y);
    for (const int axis : {0, 1}) {
        if (Stretches(axis)) continue;
        size[axis] = offsets.Size()[axis];
        at[axis] = (offsets.min + Grip() * size - MarginShift())[axis];
    }
}

Vec2 RectTransform::SizeDelta() const {
    return Offsets().Size();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    Vec2 fixedPoint = Grip();
    for (const int axis : {0, 1}) {
        // Without a pivot, what stretches grows evenly instead of from its lower anchor: 20 more
        // moves each edge out by 10.
        if (Stretches(axis) && !pivot) fixedPoint[axis] = 0.5f;
    }
    const Rect offsets = Offsets();
    SetOffsets(Rect::FromSize(offsets.min - (delta - offsets.Size()) * fixedPoint, delta));
}

Rect RectTransform::LocalRect() {
    // Goes up to the topmost rectangle first, because each step needs its parent's fresh area.
    RectTransform* above = NearestAbove(Object());
    return Place(above ? above->LocalRect() : Rect{});
}

Vec3 RectTransform::WorldPosition() {
    LocalRect();
    return Pose().Position();
}

std::array<Vec3, 4> RectTransform::WorldCorners() {
    const auto [min, max] = LocalRect();
    std::array<Vec3, 4> corners{{{min.x, min.y, 0}, {min.x, max.y, 0}, {max.x, max.y, 0}, {max.x, min.y, 0}}};
    for (Vec3& corner : corners) corner = Pose().TransformPoint(corner);
    return corners;
}

Rect RectTransform::BoxIn(const Transform& space) {
    Bounds box;
    for (const Vec3& corner : WorldCorners()) box.Include(space.InverseTransformPoint(corner));
    return {box.min, box.max};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) {
    LocalRect();
    return Pose().InverseTransformPoint(Vec3(screenPoint, 0));
}

void RectTransform::LayOutNow() {
    LayOutChildren(Object(), LocalRect());
}

float RectTransform::PreferredWidth() const {
    if (HasOwnSize(0)) return size.x;
    // Under a fit, the authored size is a minimum.
    float width = Fits(0) ? size.x : 0;
    ForEachElement(Object(), [&](UiElement& element) { width = std::max(width, element.PreferredWidth()); });
    return width;
}

float RectTransform::PreferredHeight(float width) const {
    if (HasOwnSize(1)) return size.y;
    float height = Fits(1) ? size.y : 0;
    ForEachElement(Object(), [&](UiElement& element) { height = std::max(height, element.PreferredHeight(width)); });
    return height;
}

void RectTransform::SetSlot(Rect area) {
    slot = area;
    // Remembers the parent, so that the slot lapses when the object moves to another one.
    slotGiver = Object().Parent();
}

Rect RectTransform::Place(Rect parent) {
    Occupy(AreaIn(parent));
    ForEachElement(Object(), [&](UiElement& element) { element.ArrangeChildren(localRect.Size()); });
    return localRect;
}

// Without the anchored position.
Rect RectTransform::AreaIn(Rect parent) const {
    if (const auto* canvas = GetComponent<Canvas>(); canvas && canvas->FillsScreen()) return Canvas::ScreenArea();
    if (slotGiver && slotGiver == Object().Parent()) {
        // The slot counts from the top left corner with y up, so places further down have negative
        // y.
        return Rect::FromSize(Vec2(parent.min.x, parent.max.y) + slot.min, slot.Size());
    }

    const auto [anchorMin, anchorMax] = GetAnchors();
    const Rect offsets = Offsets();
    // `Offsets` includes `at`, which `Occupy` adds again.
    Rect area{parent.min + parent.Size() * anchorMin + offsets.min - at,
              parent.min + parent.Size() * anchorMax + offsets.max - at};
    for (const int axis : {0, 1}) {
        if (!Fits(axis)) continue;
        // What stretches grows to the right and downwards, as a list does.
        const float wanted = axis == 0 ? PreferredWidth() : PreferredHeight(area.Size().x);
        // A fit only enlarges: content of 80 in an area of 50 adds 30, which at grip 0.5 is 15 on
        // each side. Width goes first, so that the height is measured at the final width.
        const float growth = std::max(wanted - area.Size()[axis], 0.f);
        const float fixedPoint = Stretches(axis) ? axis : Grip()[axis];
        area.min[axis] -= growth * fixedPoint;
        area.max[axis] += growth * (1 - fixedPoint);
    }
    return area;
}

void RectTransform::Occupy(Rect area) {
    const Vec2 toPivot = area.Size() * pivot.value_or(Vec2(0.5f));
    localRect = Rect::FromSize(-toPivot, area.Size());
    // A root canvas returns before `placedAt` is set, so its Transform is not watched for moves.
    if (const auto* canvas = GetComponent<Canvas>(); canvas && canvas->IsRoot()) {
        const float scale = Canvas::ScaleFactor();
        if (canvas->FillsScreen()) Pose().SetLocal(Vec3(toPivot * scale, 0), {}, Vec3(scale));
        return;
    }
    // Has to read the old `placedAt` before the next line replaces it. With the area's centre at
    // 200, a Transform moved to 230 makes `at` 30.
    if (WasMovedByCode()) at = Vec2(Pose().LocalPosition()) - area.min - toPivot;
    placedAt = area.min + toPivot + at;
    Pose().SetLocalPosition(Vec3(*placedAt, Pose().LocalPosition().z));
}

}  // namespace Engine
