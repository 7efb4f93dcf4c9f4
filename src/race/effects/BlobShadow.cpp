/*
 * Finds where an object's shadow falls on the track and how strong it is. A BlobShadow is on its
 * renderer's list while enabled; the renderer calls Refresh, which casts a ray down if the shadow
 * follows its object or is not yet placed. A second component instead pins an object beneath a
 * point.
 */
#include "race/effects/BlobShadow.h"

#include "engine/render/Renderer.h"
#include "race/effects/BlobShadowRenderer.h"
#include "race/track/TrackUtils.h"

namespace ZurazUdez {
namespace {

constexpr float kFullHeight = 0.8f, kFadedHeight = 10;

// The other kind of shadow: an object that stays under a point, at its own height within its parent.
class PinnedBlobShadow : public OptimizedGameObject {
public:
    static void Describe(Schema<PinnedBlobShadow>& schema) { schema.Required("centroid", &PinnedBlobShadow::centroid); }

    void OnCreate() override { y = Pose().LocalPosition().y; }

    void OnLateUpdate() override {
        Pose().SetPosition(centroid->Position());
        // The world position is taken first, then the local height is put back, so only the
        // horizontal movement of the centroid is followed.
        Pose().SetLocalPosition(Flattened(Pose().LocalPosition()) + kUp * y);
    }

private:
    Ref<Transform> centroid;
    float y = 0;
};

const Registered<BlobShadow, PinnedBlobShadow> registered;

}  // namespace

void BlobShadow::Describe(Schema<BlobShadow>& schema) {
    schema.Field("size", &BlobShadow::size).Field("offset", &BlobShadow::offset).Field("update", &BlobShadow::update);
}

void BlobShadow::OnCreate() {
    blobSHadowRenderer = FindComponent<BlobShadowRenderer>();
}

// A pooled object is enabled with each spawn, which thereby places its shadow anew.
void BlobShadow::OnEnable() {
    placed = false;
    if (blobSHadowRenderer) blobSHadowRenderer->AddBlobShadow(*this);
}

void BlobShadow::OnDisable() {
    if (blobSHadowRenderer) blobSHadowRenderer->RemoveBlobShadow(*this);
}

void BlobShadow::Refresh() {
    if (update || !placed) UpdatePosition();
}

void BlobShadow::UpdatePosition() {
    // Set even if the cast misses, so a shadow that does not follow its object is searched for
    // once per enabling. The zero intensity below then keeps it from being drawn.
    placed = true;
    intensity = 0;
    const auto hit = TrackUtils::CastOnTrack({Pose().Position() + offset, -kUp});
    if (!hit) return;
    position = hit->point;
    normal = hit->normal;
    // Linear in height: 1 at 0.8, 0.5 at 5.4, 0 at 10. Nearer than 0.8 it exceeds 1, which the
    // renderer clamps.
    intensity = 1 - (std::abs(position.y - Pose().Position().y) - kFullHeight) / (kFadedHeight - kFullHeight);
}

Bounds BlobShadow::GetMaxBounds() const {
    Bounds bounds{{}, {}};
    for (const Renderer* renderer : Object().GetComponentsInChildren<Renderer>())
        bounds.Include(renderer->WorldBounds());
    return bounds;
}

}  // namespace ZurazUdez
