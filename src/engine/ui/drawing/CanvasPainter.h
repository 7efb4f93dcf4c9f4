// Draws the canvases: those of the screen as the overlay, and each of the world through a renderer beside it.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Shared.h"
#include "engine/ui/ShownElements.h"
#include "engine/ui/drawing/Atlas.h"

namespace Engine {

class DrawList;

class CanvasPainter : public Referable {
public:
    CanvasPainter();

    void ShowInWorld(Canvas& root);
    void PaintScreen(DrawList& list);
    // Has the drawings that a hidden part of a screen would show, at the sizes at which it would show them now,
    // painted away from the frames from the next drawn one on: its first frame then need not wait for them.
    void Prepaint(SceneObject& hidden) { toPrepaint.emplace_back(&hidden); }
    // Paints ahead a part of a screen that has just opened, and leaves it out of the picture until that is done, for a
    // few frames at most. It takes touches all the while.
    void HoldUntilPainted(SceneObject& opened);

private:
    // With `leavesOutHidden`, what solid elements paint over is not drawn beneath them; the list's coordinates must
    // then be the world's.
    void Paint(std::span<const ShownElement> elements, DrawList& list, const Mat4& worldToList, float pixelsPerUnit,
               bool leavesOutHidden = false);

    void PrepaintNow();
    // Starts painting the drawings of those images that are yet to be painted, each on a thread of its own.
    void PaintAhead(std::vector<ShownElement> elements);

    Atlas atlas;
    std::vector<Ref<SceneObject>> toPrepaint;
    // Opened since the last drawn frame, and being painted ahead.
    std::vector<Ref<SceneObject>> toHold, held;
    // The frame after which nothing is held any longer.
    int64_t heldUntil = 0;
    // Until the first frame after a scene load is drawn.
    bool sceneLoaded = false;
};

}  // namespace Engine
