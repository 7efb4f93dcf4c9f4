/*
 * Gathers the enabled blob shadows and rebuilds one mesh from them before drawing. Shadows enter
 * and leave the list themselves. BuildMesh refreshes each, skips those that have faded out, and
 * appends a quad for each of the others.
 */
#include "race/effects/BlobShadowRenderer.h"

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "race/effects/BlobShadow.h"

namespace ZurazUdez {
namespace {

// Clears the creases of a curved road.
constexpr float kLift = 0.06f;

const Registered<BlobShadowRenderer> registered;

}  // namespace

void BlobShadowRenderer::OnCreate() {
    // The renderer shares this mesh, so BuildMesh refills it in place and need not assign it
    // again.
    RequireComponent<MeshRenderer>().mesh = mesh;
    Shared<Graphics>().beforeDrawing.Add(this, &BlobShadowRenderer::BuildMesh);
}

void BlobShadowRenderer::AddBlobShadow(BlobShadow& shadow) {
    blobShadows.emplace_back(&shadow);
}

void BlobShadowRenderer::RemoveBlobShadow(BlobShadow& shadow) {
    std::erase(blobShadows, &shadow);
}

void BlobShadowRenderer::BuildMesh() {
    mesh->Clear();
    for (BlobShadow* shadow : blobShadows) {
        // Must come before the intensity test, since it may set the position, normal and intensity
        // used below.
        shadow->Refresh();
        if (shadow->intensity <= 0) continue;
        // Laid flat on the road, however the object leans.
        const Vec3 along = Normalized(ProjectOnPlane(shadow->Pose().Forward(), shadow->normal));
        // These are half extents: a size of 1 at scale 2 gives a quad 4 units wide. The y part
        // goes unused.
        const Vec3 reach = shadow->size * shadow->Pose().LocalScale();
        const Vec3 forward = along * reach.z, right = Cross(shadow->normal, along) * reach.x;
        const Vec3 center = shadow->position + shadow->normal * kLift;

        // Read before the corners are added, so the indices count from this quad's own first
        // vertex, even after skipped shadows.
        const uint32_t first = mesh->VertexCount();
        mesh->positions.insert(mesh->positions.end(), {center + forward - right, center + forward + right,
                                                       center - forward + right, center - forward - right});
        mesh->uvs.insert(mesh->uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh->colors.insert(mesh->colors.end(), 4, Color::White().WithAlpha(Clamp01(shadow->intensity)));
        mesh->AddQuad(first, first + 1, first + 2, first + 3);
    }
    mesh->Changed();
}

}  // namespace ZurazUdez
