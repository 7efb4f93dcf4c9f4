/*
 * Scrolls a content rectangle behind a viewport by measuring where it lies, choosing an offset and
 * moving it by the difference. Drags place the content directly, while the wheel sets a target and
 * paging a page number, to which OnLateUpdate then glides. OnLateUpdate also samples the speed
 * during a drag, which OnEndDrag reads to tell a flick and Coasted spends as inertia. The offset
 * is measured from the content itself, so an Extent is out of date once MoveTo has run.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/math/SmoothDamp.h"

namespace Engine {
namespace {

const Registered<ScrollView> registered;

// Lengths are in canvas units.
const Vec2 kRightAndDown{1, -1};
constexpr float kSpeedKeptPerFrame = 0.955f, kRestSpeed = 6;
constexpr float kSpeedSmoothing = 0.35f;
constexpr float kGlideSeconds = 0.1f, kArrivalDistance = 0.25f;
constexpr float kMostOverscroll = 140;
constexpr float kWheelStep = 130;
constexpr float kPageFlickSpeed = 300;

Vec2 Within(Vec2 offset, Vec2 range) {
    return glm::clamp(offset, Vec2(0), range);
}

// Beyond the ends the content follows the finger less and less.
Vec2 Resisted(Vec2 offset, Vec2 range) {
    // An excess of x becomes 140x / (x + 280): about half the finger's travel at first, 70 units
    // for 280, and never quite 140.
    const Vec2 beyond = offset - Within(offset, range);
    return Within(offset, range) + beyond * kMostOverscroll / (glm::abs(beyond) + 2 * kMostOverscroll);
}

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Field("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport)
        .Field("thumb", &ScrollView::thumb)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("paging", &ScrollView::paging)
        .Field("onPageChanged", &ScrollView::onPageChanged)
        .Method("GoToPage", &ScrollView::GoToPage)
        .Method("NextPage", &ScrollView::NextPage)
        .Method("PreviousPage", &ScrollView::PreviousPage);
}

// In local terms, so that it also holds while a popup around it is scaled to nothing.
ScrollView::Extent ScrollView::Measure() const {
    if (!content) return {};
    const Rect view = Viewport().LocalRect(), own = content->LocalRect();
    const Vec2 corner = Vec2(content->Pose().LocalPosition()) + Vec2(own.min.x, own.max.y);
    return {.offset = (Vec2(view.min.x, view.max.y) - corner) * kRightAndDown,
            .range = glm::max(own.Size() - view.Size(), 0.f),
            .view = view.Size()};
}

void ScrollView::MoveTo(Vec2 offset, const Extent& extent) {
    // Going from offset 100 to 130 downwards raises the content by 30. The extent must be the
    // current one, or the difference is wrong.
    if (content) content->SetAnchoredPosition(content->AnchoredPosition() - (offset - extent.offset) * kRightAndDown);
}

float ScrollView::HorizontalNormalizedPosition() const {
    const Extent extent = Measure();
    return InverseLerp(0, extent.range.x, extent.offset.x);
}

float ScrollView::VerticalNormalizedPosition() const {
    const Extent extent = Measure();
    return 1 - InverseLerp(0, extent.range.y, extent.offset.y);
}

void ScrollView::SetFraction(int axis, float fraction) {
    const Extent extent = Measure();
    Vec2 offset = extent.offset;
    offset[axis] = Clamp01(fraction) * extent.range[axis];
    StopMovement();
    MoveTo(offset, extent);
    // Without the new page number, the next frame would start to glide back to the old page.
    if (paging) GoToPage(NearestPage(Measure()));
}

void ScrollView::Reveal(RectTransform& part) {
    if (!content || !part.Object().IsWithin(content->Object())) return;
    const Extent extent = Measure();
    const Vec2 centered = OffsetCentering(part, extent);
    // The slack on either side of the centred offset within which the part is wholly visible. With
    // a view of 400, a part of 100 and a centred offset of 600 it is 150, so an offset of 200 goes
    // to 450 and one of 500 stays. Paging rests on centred pages and leaves no slack.
    const Vec2 play = paging ? Vec2(0) : glm::max(extent.view - part.BoxIn(content->Pose()).Size(), 0.f) * 0.5f;
    StopMovement();
    MoveTo(glm::mix(extent.offset, Within(glm::clamp(extent.offset, centered - play, centered + play), extent.range),
                    glm::greaterThan(extent.range, Vec2(0))),
           extent);
    if (paging) GoToPage(NearestPage(Measure()));
}

void ScrollView::StopMovement() {
    velocity = Vec2(0);
    glideTarget.reset();
}

std::vector<RectTransform*> ScrollView::Pages() const {
    std::vector<RectTransform*> pages;
    if (!content) return pages;
    for (const SceneObject* child : content->Object().Children()) {
        // Page numbers count only active children, so they shift when one is switched on or off.
        if (auto* rect = child->GetComponent<RectTransform>(); rect && child->IsActiveSelf()) pages.push_back(rect);
    }
    return pages;
}

Vec2 ScrollView::OffsetCentering(RectTransform& part, const Extent& extent) const {
    const Rect whole = content->LocalRect();
    // Not clamped: a first page narrower than the view gives a negative offset, so callers pass
    // the result through Within.
    return (part.BoxIn(content->Pose()).Center() - Vec2(whole.min.x, whole.max.y)) * kRightAndDown - extent.view * 0.5f;
}

int ScrollView::NearestPage(const Extent& extent) const {
    const auto pages = Pages();
    const auto distance = [&](RectTransform* candidate) {
        return Length((Within(OffsetCentering(*candidate, extent), extent.range) - extent.offset) * Axes());
    };
    // Without pages this is 0.
    return static_cast<int>(std::ranges::min_element(pages, {}, distance) - pages.begin());
}

void ScrollView::GoToPage(int number) {
    number = std::clamp(number, 0, std::max(PageCount() - 1, 0));
    // The page is stored before the signal, so a handler already reads the new one; the same
    // number again notifies nobody. Coasted does the moving.
    if (std::exchange(page, number) != number) onPageChanged(page);
}

void ScrollView::OnLateUpdate() {
    if (!content) return;
    const Extent extent = Measure();
    if (dragging) {
        // Blends in 35% of the latest speed, so that one uneven frame before the release does not
        // decide the inertia.
        velocity = Lerp(velocity, (extent.offset - lastOffset) / Time::RealDelta(), kSpeedSmoothing);
        lastOffset = extent.offset;
    } else {
        MoveTo(glm::mix(extent.offset, Coasted(extent), Axes()), extent);
    }
    if (thumb) PlaceThumb(extent);
}

Vec2 ScrollView::Coasted(const Extent& extent) {
    if (paging) {
        // Set anew each frame, so that the glide follows a page that moves or changes size.
        if (const auto pages = Pages(); page < std::ssize(pages)) glideTarget = OffsetCentering(*pages[page], extent);
    }
    const Vec2 target = glm::mix(extent.offset, Within(glideTarget.value_or(extent.offset), extent.range), Axes());
    // This also springs back from beyond the ends, since without a glide target the target is the
    // offset brought into the range.
    if (Distance(target, extent.offset) > kArrivalDistance) {
        return SmoothDamp(extent.offset, target, velocity, kGlideSeconds, Time::RealDelta());
    }
    // On arrival the speed becomes zero, so the result is exactly the target. Without a glide
    // target it coasts until slower than 6 units a second.
    if (glideTarget || Length(velocity) < kRestSpeed) StopMovement();
    velocity *= kSpeedKeptPerFrame;
    return target + velocity * Time::RealDelta();
}

void ScrollView::PlaceThumb(const Extent& extent) {
    const int axis = MainAxis();
    const bool scrolls = extent.range[axis] > 1;
    thumb->Object().SetActive(scrolls);
    if (!scrolls) return;
    const float length = extent.range[axis] + extent.view[axis];
    // With a range of 600, a view of 400 and an offset of 300, the thumb spans 0.3 to 0.7. Beyond
    // an end the clamp shortens it.
    const float from = Clamp01(extent.offset[axis] / length),
                to = Clamp01((extent.offset + extent.view)[axis] / length);
    thumb->SetAnchors(axis == 0 ? Anchors{{from, 0}, {to, 1}} : Anchors{{0, 1 - to}, {1, 1 - from}});
}

void ScrollView::OnDisable() {
    // The rest of an interrupted drag is ignored, as OnDrag and OnEndDrag check this flag.
    dragging = false;
    StopMovement();
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
    return std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    StopMovement();
    dragging = true;
    lastOffset = dragStartOffset = Measure().offset;
    // The point before this event's movement, so that the first step of the drag counts too.
    dragStartPoint = Viewport().ScreenToLocal(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging) return;
    const Extent extent = Measure();
    // Taken from the start of the drag rather than added up, so that the resistance depends on the
    // whole travel.
    const Vec2 travel = (Viewport().ScreenToLocal(event.position) - dragStartPoint) * kRightAndDown;
    MoveTo(glm::mix(extent.offset, Resisted(dragStartOffset - travel, extent.range), Axes()), extent);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    if (!std::exchange(dragging, false) || !paging) return;
    const int nearest = NearestPage(Measure());
    const float speed = velocity[MainAxis()];
    // A fast release turns one page even if the old page is still the nearest. Once another is
    // nearer, that one is taken whatever the speed.
    const bool flicked = nearest == page && std::abs(speed) > kPageFlickSpeed;
    GoToPage(flicked ? page + static_cast<int>(Sign(speed)) : nearest);
}

void ScrollView::OnWheel(Vec2 notches) {
    const float steps = notches.x - notches.y;
    if (steps == 0 || (!horizontal && !vertical)) return;
    if (paging) return GoToPage(page + static_cast<int>(Sign(steps)));
    const Extent extent = Measure();
    // Steps add to a glide under way: two quick notches from 0 aim at 260, even if the content has
    // only reached 40.
    Vec2 target = Within(glideTarget.value_or(extent.offset), extent.range);
    target[vertical ? 1 : 0] += steps * kWheelStep;
    glideTarget = target;
}

}  // namespace Engine
