// Moves its content behind a viewport by drag or wheel, with inertia and springy ends, in real time.
// With `paging` it comes to rest with one of the content's children in the middle.
#pragma once

#include "engine/scene/BoundSignal.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace Engine {

class ScrollView : public UiElement, public DragHandler, public WheelHandler {
public:
    static void Describe(Schema<ScrollView>& schema);

    RectTransform* Content() const { return content; }
    // Its own rectangle unless another is authored.
    RectTransform& Viewport() const { return viewport ? *viewport : Frame(); }

    // 0 shows the content's left or bottom end, and 1 its right or top end. Setting them stops the motion.
    float HorizontalNormalizedPosition() const;
    float VerticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { SetFraction(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetFraction(1, 1 - position); }
    // Scrolls at once, and no further than it takes to show that part of the content.
    void Reveal(RectTransform& part);
    void StopMovement();

    int CurrentPage() const { return page; }
    int PageCount() const { return static_cast<int>(Pages().size()); }
    // It glides there. The number is clamped.
    void GoToPage(int number);
    void NextPage() { GoToPage(page + 1); }
    void PreviousPage() { GoToPage(page - 1); }

    void OnLateUpdate() override;
    void OnDisable() override;
    bool AcceptsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

    // The axes on which the player can move it.
    bool horizontal = false, vertical = true;
    BoundSignal<int> onPageChanged;

private:
    // Offsets count from the content's top left corner, to the right and down.
    struct Extent {
        Vec2 offset, range, view;
    };

    Extent Measure() const;
    Vec2 Axes() const { return Vec2(horizontal, vertical); }
    int MainAxis() const { return horizontal ? 0 : 1; }
    void MoveTo(Vec2 offset, const Extent& extent);
    void SetFraction(int axis, float fraction);
    Vec2 Coasted(const Extent& extent);
    void PlaceThumb(const Extent& extent);
    std::vector<RectTransform*> Pages() const;
    Vec2 OffsetCentering(RectTransform& part, const Extent& extent) const;
    int NearestPage(const Extent& extent) const;

    Ref<RectTransform> content, viewport;
    // Shows where the view is, along its parent; it is off while everything fits.
    Ref<RectTransform> thumb;
    bool paging = false;

    int page = 0;
    Vec2 velocity;
    std::optional<Vec2> glideTarget;
    bool dragging = false;
    Vec2 dragStartOffset, dragStartPoint, lastOffset;
};

}  // namespace Engine
