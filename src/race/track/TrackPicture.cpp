/*
 * Answers requests for track sprites by rendering them. SupplyPicture accepts a name and returns a
 * texture that holds a painter, not pixels. When that painter runs, PaintPicture builds the road
 * from its layout, has Photograph draw it with its surroundings, and for a named layout has
 * DrawPlan lay a map over the same target. TrackPictureName writes the names that SupplyPicture
 * reads, so the two must change together.
 */
#include "race/track/TrackPicture.h"

#include "engine/model/ModelRenderer.h"
#include "engine/render/Device.h"
#include "engine/render/DrawList.h"
#include "engine/render/Environment.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "race/track/TracksInfo.h"
#include "race/track/scenery/Scenery.h"
#include "race/track/theme/TrackTheme.h"

namespace ZurazUdez {

namespace {

constexpr std::string_view kPrefix = "Tracks/Track-";
const Vec2i kSize{512, 288};
// Both passes draw into a target of 1024 by 576, and ReadPixels gets the same factor.
constexpr int kSupersampling = 2;
constexpr float kFieldOfView = 48, kNearPlane = 2, kFarPlane = 2000;
constexpr float kEyeHeight = 11, kAimHeight = 14;
// The view turns this far to the right of the landmark, to leave room for the plan.
constexpr float kTurnForPlan = 12;

// A piece may bring a mesh, an object with several rendered parts, or both. The items keep
// pointers to meshes and materials, so the pieces must live until the items are drawn. A piece
// with a mesh must have a material too.
void AddItems(const SceneryPiece& piece, Vec3 eye, std::vector<DrawItem>& items) {
    const Mat4 placement = Compose(piece.position, piece.rotation, piece.scale);
    const auto add = [&](const Mesh& mesh, const Material& material, const Mat4& toWorld) {
        // Measured to the middle of the bounds in the world, as a mesh's origin may lie far from
        // its visible shape.
        const float distance = Distance(eye, mesh.GetBounds().Transformed(toWorld).Center());
        items.push_back({.mesh = &mesh, .material = &material, .toWorld = toWorld, .distance = distance});
    };
    if (piece.mesh) add(*piece.mesh, *piece.material, placement);
    if (!piece.object) return;
    for (ModelRenderer* part : piece.object->GetComponentsInChildren<ModelRenderer>()) {
        // The part's own matrix is applied first and the piece's placement after it, so the
        // object's parts count as placed relative to the piece.
        add(*part->GetModel()->GetMesh(), *part->SharedMaterial(), placement * part->Pose().Matrix());
    }
}

void Photograph(const RenderTexture& target, const Road& road, const TrackLayout& layout, size_t sightIndex,
                float turn) {
    const std::vector<SceneryPiece> roadPieces = BuildRoadPieces(road, *layout.theme);
    const Surroundings around = BuildSurroundings(road, *layout.theme, layout.Seed());
    // With no sights the camera looks at the start line from 80 before it, which also keeps the
    // modulo from dividing by zero. Otherwise layouts share the sights in turn: with two sights,
    // Variation3 has index 2 and gets sight 0 again.
    const Sight sight =
        around.sights.empty() ? Sight{road.At(0).center, -80} : around.sights[sightIndex % around.sights.size()];
    const Vec3 eye = road.At(sight.seenFrom).center + kUp * kEyeHeight;
    // The turn is applied after the aim and about the world's up axis, so it swings the view
    // sideways without tilting the horizon.
    const Quat rotation = AngleAxis(turn, kUp) * LookRotation(sight.position + kUp * kAimHeight - eye);

    Environment environment;
    layout.theme->SetUp(environment);
    std::vector<DrawItem> items;
    for (const auto* pieces : {&roadPieces, &around.pieces}) {
        for (const SceneryPiece& piece : *pieces) AddItems(piece, eye, items);
    }
    const float aspect = static_cast<float>(kSize.x) / kSize.y;
    const View view{.worldToCamera = WorldToCamera(eye, rotation),
                    .projection = glm::perspectiveRH_NO(ToRadians(kFieldOfView), aspect, kNearPlane, kFarPlane),
                    .position = eye,
                    .lighting = environment.GetLighting()};
    const Frustum frustum(view.WorldToClip());
    // Culling must come before the sky is collected, so that the sky's items are not tested
    // against the frustum. Sorting follows both, since it has to see the complete list.
    std::erase_if(items, [&](const DrawItem& item) {
        return !frustum.Intersects(item.mesh->GetBounds().Transformed(item.toWorld));
    });
    environment.CollectSky(items);
    SortForDrawing(items);
    Shared<Device>().Draw(target, view, {Color::Black(), true}, items);
}

// As a ribbon with an outline, and a mark at the start line.
void DrawPlan(const RenderTexture& target, const Road& road) {
    constexpr float kHeightShare = 0.62f, kCenterShare = 0.76f;
    // In units of the road, measured from its centre line: the ink shows 13 beyond the ribbon on
    // either side.
    constexpr float kOutline = 30, kRibbon = 17, kMarkLength = 22;
    constexpr Color kInk = Color::FromRgb(0x2B1B3D), kCream = Color::FromRgb(0xFFF4DC),
                    kMagenta = Color::FromRgb(0xE6337F);
    const Vec2 size = target.Size();
    const Vec3 extent = RoadMap(road).Extent().Size();
    // Fits the longer side of the road into 62% of the height. At 576 pixels that is about 357, so
    // a road 1000 long on that side is drawn at 0.357 pixels per unit.
    const float scale = size.y * kHeightShare / std::max(extent.x, extent.z);
    const auto corner = [&](float distance, float across, Color color) {
        const Vec3 point = road.At(distance).At(across);
        // The world's origin lands at 76% of the width and half the height; x runs across the
        // picture and z along its height.
        return DrawVertex{size * Vec2(kCenterShare, 0.5f) + Vec2(point.x, point.z) * scale, {}, color.ToBytes()};
    };

    DrawList list;
    const auto add = [&](float from, float to, float half, Color color) {
        list.AddPolygon({}, std::array{corner(from, -half, color), corner(to, -half, color), corner(to, half, color),
                                       corner(from, half, color)});
    };
    // The whole outline goes down before any of the ribbon. Drawn stretch by stretch, the ink of
    // one would cover the cream of its neighbour wherever the road bends or crosses itself.
    for (const auto& [half, color] : {std::pair(kOutline, kInk), std::pair(kRibbon, kCream)}) {
        for (size_t i = 1; i < road.Cuts().size(); ++i) add(road.Cuts()[i - 1], road.Cuts()[i], half, color);
    }
    // Reaches to both sides of distance 0, and comes last so that it lies on top of the ribbon.
    add(-kMarkLength, kMarkLength, kRibbon, kMagenta);
    Shared<Device>().DrawFlat(target, list);
}

// Without a variation the original layout is shown, unturned and without a plan. Asking for
// Original by name gives the same sight, but turned and with the plan.
Bitmap PaintPicture(ETracks track, std::optional<ETrackVariation> variation) {
    const ETrackVariation shown = variation.value_or(ETrackVariation::Original);
    const TrackLayout layout = TrackLayout::OfScene(TracksInfo::GetTrackScene(track, shown));
    const Road road(layout);
    const RenderTexture target(kSize * kSupersampling);
    Photograph(target, road, layout, static_cast<size_t>(shown), variation ? kTurnForPlan : 0);
    if (variation) DrawPlan(target, road);
    return target.ReadPixels(kSupersampling);
}

std::shared_ptr<Texture> SupplyPicture(std::string_view name) {
    if (!name.starts_with(kPrefix)) return nullptr;
    const std::vector<std::string_view> words = Split(name.substr(kPrefix.size()), '-');
    // For a plain "Rio" the first and last words are the same one, and it names no variation.
    const std::optional<ETracks> track = ParseEnum<ETracks>(words.front());
    const std::optional<ETrackVariation> variation = ParseEnum<ETrackVariation>(words.back());
    // Rebuilding the name rejects whatever parsing let through: "Tracks/Track-Rio-Foo" parses as
    // Rio with no variation, but its rebuilt name lacks "-Foo", so the answer is null.
    if (!track || name != TrackPictureName(*track, variation)) return nullptr;
    // The painter captures the track and the variation by value and not the name, whose characters
    // may be gone by the time it runs.
    return std::make_shared<Texture>(
        kSize, [=] { return PaintPicture(*track, variation); }, Sampling{TextureFilter::Mipmaps});
}

const Sprite::Supplier supplier(SupplyPicture);

}  // namespace

std::string TrackPictureName(ETracks track, std::optional<ETrackVariation> variation) {
    const std::string name = fmt::format("{}{}", kPrefix, EnumName(track));
    return variation ? fmt::format("{}-{}", name, EnumName(*variation)) : name;
}

}  // namespace ZurazUdez
