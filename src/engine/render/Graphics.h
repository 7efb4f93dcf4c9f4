// Draws each frame that is drawn: the screen's cameras by depth, then the overlay. Shared<Graphics>().
// Until it first draws, it is only a list of what is enabled.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

class Camera;
class Window;

class Graphics : public FrameSystem {
public:
    Graphics();

    // From now on the screen has the window's size, and drawn frames appear in it. It must outlast the run.
    void ShowIn(Window& target);
    // Draws the scene as it stands, with the smooth edges that a graphics card would give it.
    Bitmap Screenshot();
    // Returns when the last frame has really been drawn: for timing.
    void Finish();
    // Of the last frame that was drawn.
    DrawStatistics Statistics() const { return statistics; }
    // Whether any frame has been drawn in this run: work done ahead for the frames to come is wasted otherwise.
    bool HasDrawn() const { return frameDrawn >= 0; }
    // Paints and uploads the texture at the start of the next drawn frame, so that the frame that first shows it need
    // not: for what may be shown at any moment, such as a picture rendered from a model. It is not held meanwhile.
    void Prepare(const std::shared_ptr<const Texture>& texture);

    // Raised at the start of each drawn frame, for work that only a picture needs.
    Signal<> beforeDrawing;
    // Raised next, to fill in what lies over the cameras' pictures.
    Signal<DrawList&> overlay;

    void BeginFrame() override;
    void Draw() override;

private:
    friend class Camera;
    friend class Drawable;

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void Add(Camera& camera) { cameras.push_back(&camera); }
    void Remove(Camera& camera) { std::erase(cameras, &camera); }
    const std::vector<Camera*>& Cameras() const { return cameras; }

    const RenderTexture& ScreenTexture();
    void Collect(const View& view, LayerMask layers, std::vector<DrawItem>& items);
    // Has the cameras draw whose textures these show.
    void SupplyTextures(std::span<const DrawItem> items);
    void Supply(const Texture* texture);
    // A camera that has yet to draw into the texture in this frame, which waits no more.
    Camera* TakeWaiting(const Texture* texture);
    // Of the cameras whose textures the overlay shows, those with no picture drawn ahead draw now. In a run of drawn
    // frames, each also draws the next frame's picture once the screen is handed to the rasteriser, which then draws
    // the one while the other is prepared.
    std::vector<Ref<Camera>> SupplyOverlay(bool followsADrawnFrame);
    void DrawScreen();
    void AnnounceVisibility();

    Window* window = nullptr;
    std::vector<Drawable*> drawables;
    std::vector<Camera*> cameras;
    // The cameras that have yet to draw in this frame, by depth.
    std::vector<Ref<Camera>> waiting;
    std::vector<std::weak_ptr<const Texture>> toPrepare;
    std::unique_ptr<RenderTexture> screen;
    int64_t frameDrawn = -2;
    DrawList overlayList;
    DrawStatistics statistics;
};

}  // namespace Engine
