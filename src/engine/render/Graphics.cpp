#include "engine/render/Graphics.h"

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Device.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"

namespace Engine {

namespace {

// A texture leaves the card once this many scenes in a row have not drawn it, so that the textures of every track,
// item and card ever shown do not pile up there. The way from the menu to a race and back passes through a loading
// scene each way; the menu's pictures, some of them photographs of tracks, are costly to paint again.
constexpr int kScenesThatKeepATexture = 4;
// Frames: a picture painted ahead and not drawn in this long is let go of when a scene opens.
constexpr int kFramesThatKeepAPaintingAhead = 600;

}  // namespace

Graphics::Graphics() {
    Scenes::Loaded().Add(this, [this](const std::string&) {
        if (Device* device = FindShared<Device>()) device->DropTexturesUndrawnFor(kScenesThatKeepATexture);
        Texture::ForgetPaintingsAheadBefore(Time::Frame() - kFramesThatKeepAPaintingAhead);
        // Its first frame draws most of what it holds: the pictures start painting together while it opens.
        if (!HasDrawn()) return;
        for (Drawable* drawable : drawables) {
            if (auto* renderer = dynamic_cast<Renderer*>(drawable)) renderer->SharedMaterial()->PaintAhead();
        }
    });
}

void Graphics::ShowIn(Window& target) {
    window = &target;
    BeginFrame();
}

void Graphics::BeginFrame() {
    if (window) Shared<Screen>().size = window->Size();
}

void Graphics::Draw() {
    DrawScreen();
    AnnounceVisibility();
    if (!window) return;
    Shared<Device>().Present(ScreenTexture());
    window->Swap();
}

Bitmap Graphics::Screenshot() {
    Detail::RunSystems(&FrameSystem::BeforeDraw);
    auto& device = Shared<Device>();
    const bool usual = std::exchange(device.multisampling, true);
    DrawScreen();
    device.multisampling = usual;
    Bitmap picture = device.Read(ScreenTexture());
    for (Pixel& pixel : picture.Pixels()) pixel.a = UINT8_MAX;
    return picture;
}

void Graphics::Finish() {
    Shared<Device>().Finish();
}

void Graphics::Prepare(const std::shared_ptr<const Texture>& texture) {
    if (!texture) return;
    // A run that draws nothing would otherwise gather them for ever.
    std::erase_if(toPrepare, [&](const std::weak_ptr<const Texture>& waiting) {
        return waiting.expired() || waiting.lock() == texture;
    });
    toPrepare.push_back(texture);
}

void Graphics::DrawScreen() {
    auto& device = Shared<Device>();
    for (const std::weak_ptr<const Texture>& waiting : std::exchange(toPrepare, {})) {
        if (const auto texture = waiting.lock()) device.Upload(*texture);
    }
    device.statistics = {};
    beforeDrawing();
    overlayList.Clear();
    overlay(overlayList);

    waiting.assign(cameras.begin(), cameras.end());
    std::ranges::stable_sort(waiting, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    const bool followsADrawnFrame = std::exchange(frameDrawn, Time::Frame()) >= Time::Frame() - 1;
    const std::vector<Ref<Camera>> ahead = SupplyOverlay(followsADrawnFrame);
    // Before the cameras draw with the pages of the interface's atlas, which the overlay has just added to.
    device.Upload(overlayList);

    bool cleared = false;
    const auto clearOnce = [&] {
        if (!std::exchange(cleared, true)) device.Draw(ScreenTexture(), {}, {Color::Black(), true}, {});
    };
    for (const Ref<Camera>& camera : waiting) {
        if (!camera || camera->targetTexture) continue;
        cleared |= camera->clear == CameraClear::Sky || camera->clear == CameraClear::Color;
        clearOnce();
        camera->Render();
    }
    if (!overlayList.coversTarget) clearOnce();
    // What is left waiting is not shown. A temporary texture is drawn anew when it is, so it need not be kept.
    for (const Ref<Camera>& camera : waiting) {
        if (camera && camera->targetTexture && camera->targetTexture->IsTemporary()) camera->ReleaseTarget();
    }
    waiting.clear();
    device.DrawFlat(ScreenTexture(), overlayList);
    // Once the screen is handed to the rasteriser, which draws it while these are prepared.
    for (const Ref<Camera>& camera : ahead) {
        if (camera) camera->RenderAhead();
    }
    statistics = device.statistics;
}

std::vector<Ref<Camera>> Graphics::SupplyOverlay(bool followsADrawnFrame) {
    std::vector<Ref<Camera>> ahead;
    for (const DrawList::Batch& batch : overlayList.Batches()) {
        while (Camera* supplier = TakeWaiting(batch.style.texture)) {
            if (!supplier->HasPictureAhead()) supplier->Render();
            if (followsADrawnFrame) ahead.emplace_back(supplier);
        }
    }
    return ahead;
}

void Graphics::SupplyTextures(std::span<const DrawItem> items) {
    const auto drawsToTexture = [](const Camera* camera) { return camera && camera->targetTexture; };
    if (std::ranges::none_of(waiting, drawsToTexture)) return;
    for (const DrawItem& item : items) {
        if (!item.list) {
            Supply(item.material->GetTexture().get());
            continue;
        }
        for (const DrawList::Batch& batch : item.list->Batches()) Supply(batch.style.texture);
    }
}

void Graphics::Supply(const Texture* texture) {
    while (Camera* camera = TakeWaiting(texture)) camera->Render();
}

Camera* Graphics::TakeWaiting(const Texture* texture) {
    for (Ref<Camera>& camera : waiting) {
        if (texture && camera && camera->targetTexture.get() == texture) return std::exchange(camera, nullptr);
    }
    return nullptr;
}

void Graphics::Collect(const View& view, LayerMask layers, std::vector<DrawItem>& items) {
    const Frustum frustum(view.WorldToClip());
    // By index: filling a canvas may enable more.
    for (size_t i = 0; i < drawables.size(); ++i) {
        Drawable& drawable = *drawables[i];
        if (!layers.Contains(drawable.Object().GetLayer())) continue;
        const Bounds bounds = drawable.WorldBounds();
        if (bounds.IsEmpty()) continue;
        const float distance = Distance(view.position, glm::clamp(view.position, bounds.min, bounds.max));
        if (distance > drawable.drawDistance || !frustum.Intersects(bounds)) continue;
        drawable.seen = true;
        drawable.Guarded([&] { drawable.Collect(view, distance, items); });
    }
}

void Graphics::AnnounceVisibility() {
    std::vector<Drawable*> changed;
    for (Drawable* drawable : drawables) {
        const bool seen = std::exchange(drawable->seen, false);
        if (std::exchange(drawable->visible, seen) != seen) changed.push_back(drawable);
    }
    for (Drawable* drawable : changed) {
        drawable->Object().Notify(drawable->visible ? &Component::OnBecameVisible : &Component::OnBecameInvisible);
    }
}

const RenderTexture& Graphics::ScreenTexture() {
    const Vec2i size = Shared<Screen>().size;
    if (!screen || screen->Size() != size) screen = std::make_unique<RenderTexture>(size);
    return *screen;
}

void Graphics::Add(Drawable& drawable) {
    drawable.slot = drawables.size();
    drawables.push_back(&drawable);
}

void Graphics::Remove(Drawable& drawable) {
    drawable.visible = drawable.seen = false;
    drawables.back()->slot = drawable.slot;
    drawables[drawable.slot] = drawables.back();
    drawables.pop_back();
}

}  // namespace Engine
