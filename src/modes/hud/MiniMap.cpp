/*
 * Frames the playfield with a camera of its own, turns one render into the map's texture, and
 * moves the markers over it every frame. SetUp runs as a routine from OnStart, and mapCamera stays
 * empty until it has placed the camera. Karts may arrive before that: their markers are created at
 * once and begin to move when the camera exists. Player events add and remove entries in
 * indicatorsDict.
 */
#include "modes/hud/MiniMap.h"

#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "framework/events/EventManager.h"
#include "race/kart/BaseKart.h"
#include "race/track/Playfield.h"

namespace ZurazUdez {
namespace {

const Registered<MiniMap> registered;

constexpr int kOversampling = 2;
// In the picture's pixels. Smaller cells follow the road more closely, for more triangles.
constexpr int kPaintedCell = 16;
constexpr float kMargin = 1.1f, kDepthRange = 1000;

}  // namespace

void MiniMap::Describe(Schema<MiniMap>& schema) {
    schema.Required("indicatorTemplate", &MiniMap::indicatorTemplate)
        .Required("trackMapShader", &MiniMap::trackMapShader)
        .Required("finishLine", &MiniMap::finishLine)
        .Field("outline", &MiniMap::outline)
        .Field("outlineColor", &MiniMap::outlineColor)
        .Field("playerScale", &MiniMap::playerScale);
}

void MiniMap::OnEnable() {
    EventManager::StartListening(EZurazUdezEvent::PlayerAdded, this, &MiniMap::OnPlayerAdded);
    EventManager::StartListening(EZurazUdezEvent::PlayerRemoved, this, &MiniMap::OnPlayerRemoved);
    EventManager::StartListening(EZurazUdezEvent::PlayerDeath, this, &MiniMap::OnPlayerRemoved);
    EventManager::StartListening(EZurazUdezEvent::Restart, this, &MiniMap::OnRestart);
}

// Mirrors OnEnable; an event added there must be dropped here as well.
void MiniMap::OnDisable() {
    EventManager::StopListening(EZurazUdezEvent::PlayerAdded, this, &MiniMap::OnPlayerAdded);
    EventManager::StopListening(EZurazUdezEvent::PlayerRemoved, this, &MiniMap::OnPlayerRemoved);
    EventManager::StopListening(EZurazUdezEvent::PlayerDeath, this, &MiniMap::OnPlayerRemoved);
    EventManager::StopListening(EZurazUdezEvent::Restart, this, &MiniMap::OnRestart);
}

Routine MiniMap::SetUp() {
    const Ref<Playfield> playfield = FindComponent<Playfield>();
    pixelRect = RectTransform::Of(Object()).LocalRect();
    co_await NextFrame();
    const Vec2i size = pixelRect.Size();
    // An image without area gets no camera, so IsFramed stays false and the markers do not move.
    if (size.x <= 0 || size.y <= 0) co_return;

    // The picture is square and takes its side from the width: 200 across gives 400 by 400 pixels.
    const Vec2i pixels(kOversampling * size.x);
    PlaceCamera(playfield->GetBounds(), pixels);
    // Only the function is handed over here; the rendering waits until the texture is needed.
    RequireComponent<RawImage>().texture = std::make_shared<Texture>(pixels, [this] { return TakePicture(); });
    // GetMapPosition goes through the camera, so this must follow PlaceCamera.
    finishLine->Pose().SetLocalPosition(GetMapPosition(playfield->GetStartPoint()));
}

void MiniMap::PlaceCamera(const Bounds& bounds, Vec2i pixels) {
    SceneObject& mapCameraGO = SceneObject::Create("Map Camera");
    mapCameraGO.SetActive(false);
    // A pitch of 90 degrees looks straight down.
    mapCameraGO.Pose().SetPositionAndRotation(bounds.Center(), Euler(90, 0, 0));
    mapCamera = &mapCameraGO.AddComponent<Camera>();
    mapCamera->clear = CameraClear::Color;
    mapCamera->backgroundColor = Color::Clear();
    mapCamera->orthographic = true;
    // The orthographic size is half the height in view. A field of 200 by 120 gives 100 * 1.1 =
    // 110, so the longer side fits with a margin.
    mapCamera->orthographicSize = std::max(bounds.Size().x, bounds.Size().z) / 2 * kMargin;
    // The camera sits at the centre of the bounds, so parts of the track above it lie behind it. A
    // negative near plane keeps them in the picture.
    mapCamera->nearPlane = -kDepthRange;
    mapCamera->farPlane = kDepthRange;
    mapCamera->targetTexture = std::make_shared<RenderTexture>(pixels);
    mapCamera->cullingMask = LayerMask::Named({"Track"});
}

Bitmap MiniMap::TakePicture() {
    mapCamera->Render(trackMapShader);
    // Reads the render target, so it must come before the release below.
    Bitmap picture = Outlined(*mapCamera->targetTexture, outline, outlineColor);
    // It is drawn again only if the picture must be painted again.
    mapCamera->targetTexture->Release();
    // The road covers a small share of the square; the rest need not be blended every frame.
    RequireComponent<RawImage>().paintedParts = PaintedCells(picture, kPaintedCell);
    return picture;
}

Vec3 MiniMap::GetMapPosition(Vec3 worldPosition) const {
    // Viewport coordinates run from 0 to 1, with 0.5 in the middle. On a 200 by 200 image, (0.75,
    // 0.5) becomes (50, 0).
    return {(Vec2(mapCamera->WorldToViewportPoint(worldPosition)) - 0.5f) * pixelRect.Size(), 0};
}

void MiniMap::OnLateUpdate() {
    if (!mapCamera) return;
    for (const auto& [kart, marker] : indicatorsDict) {
        if (!kart) continue;
        marker->Pose().SetLocalPosition(GetMapPosition(kart->Pose().Position()));
        // Yaw and the turn within the picture run opposite ways, so a heading of 90 degrees
        // becomes -90. Only the arrow turns; the icon stays upright.
        marker->Children().front()->Pose().SetLocalEulerAngles({0, 0, -kart->Pose().EulerAngles().y});
    }
}

void MiniMap::OnPlayerAdded(BaseKart* kart) {
    SceneObject& marker = Instantiate(*indicatorTemplate, &Object());
    marker.SetName("Indicator " + kart->Object().Name());
    // A kart without an icon of its own keeps the template's.
    if (kart->indicatorIcon) marker.RequireComponent<Image>().SetSprite(kart->indicatorIcon);
    if (kart->IsPlayer()) {
        marker.Pose().SetLocalScale(playerScale);
    } else {
        // Over the start line, and under the player.
        marker.SetSiblingIndex(finishLine->Object().SiblingIndex() + 1);
    }
    indicatorsDict.push_back({kart, &marker});
}

// Both a removal and a death lead here, so a kart may be reported twice; the second time it is no
// longer found and nothing happens.
void MiniMap::OnPlayerRemoved(BaseKart* kart) {
    const auto found = std::ranges::find(indicatorsDict, kart, [](const Indicator& entry) { return entry.kart.Get(); });
    if (found == indicatorsDict.end()) return;
    Destroy(found->marker);
    indicatorsDict.erase(found);
}

void MiniMap::OnRestart() {
    // The list is emptied before the first marker goes, so it never holds a destroyed one.
    for (const Indicator& indicator : std::exchange(indicatorsDict, {})) DestroyNow(indicator.marker);
}

}  // namespace ZurazUdez
