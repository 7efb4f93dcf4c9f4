/*
 * Checks the two kinds of marks that karts leave on the ground: the soft shadow below them and the
 * skid marks behind their wheels. Both are meshes that are rebuilt as things move, so the tests
 * read bounds, colours and triangle counts instead of pixels. The shadow test needs a scene with a
 * road to fall on, while the ribbon is driven directly.
 */
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "race/effects/SkidRibbon.h"
#include "support/EngineTest.h"

namespace ZurazUdez {
namespace {

using BlobShadows = EngineTest;

TEST_F(BlobShadows, LieOnTheRoadAndFadeWithHeight) {
    // The box is 1 high around a height of 1.5, so the top of the road lies at 2.
    Build("{layer: Track, position: [0, 1.5, 0], BoxCollider: {size: [100, 1, 100]}}");
    const auto& shadows = Build("use: Effects/Blob Shadows").RequireComponent<MeshRenderer>();
    SceneObject& kart = Build("{position: [5, 2.8, 0], BlobShadow: {size: [1, 0, 2], update: true}}");
    const auto drawnAt = [&](Vec3 position) -> const Mesh& {
        kart.Pose().SetPosition(position);
        RunFrames(2);
        // No picture is drawn in a test, so the event that precedes drawing is raised by hand to
        // bring the mesh up to date. Each call rewrites the same mesh, so its result must be read
        // before the next call.
        Shared<Graphics>().beforeDrawing();
        return *shadows.mesh;
    };

    const Bounds bounds = drawnAt({5, 2.8f, 0}).GetBounds();
    // The size is measured from the centre outwards: 1 to each side of x = 5 gives 4 to 6, and 2
    // gives -2 to 2 along z.
    EXPECT_LT(Distance(bounds.min, Vec3(4, 2, -2)), 0.1f);
    EXPECT_LT(Distance(bounds.max, Vec3(6, 2, 2)), 0.1f);
    // The shadow has faded to half at 5.4 above the road and is gone at 11. Beside the road, whose
    // edge is at x = 50, there is nothing to fall on.
    EXPECT_NEAR(drawnAt({0, 7.4f, 0}).colors.at(0).a, 0.5f, 0.01f);
    EXPECT_EQ(drawnAt({0, 13, 0}).TriangleCount(), 0);
    EXPECT_EQ(drawnAt({200, 1, 0}).TriangleCount(), 0);
    kart.SetActive(false);
    EXPECT_EQ(drawnAt({5, 3, 0}).TriangleCount(), 0);
}

TEST(SkidRibbon, KeepsTheNewestMarksAndBreaksWhereTheWheelJumps) {
    SkidRibbon ribbon;
    Mesh mesh;
    int last = SkidRibbon::kNone;
    const auto lay = [&](float z, float intensity) {
        // Each mark is joined to the one before it, so the index that is returned must be handed
        // back in the next call. Two triangles make one piece of ribbon.
        last = ribbon.AddSkidMark({0, 0, z}, kUp, intensity, last);
        ribbon.UpdateSkidmarksMesh(mesh, 2);
        return mesh.TriangleCount() / 2;
    };

    // The first mark has nothing to join, and the next two are too close to it to count.
    for (float z : {0.f, 0.01f, 0.02f}) EXPECT_EQ(lay(z, 0.5f), 0);
    EXPECT_EQ(lay(1, 0.5f), 1);
    // The piece reaches from 0 to 1, so the two marks that were too close have not moved its
    // beginning.
    EXPECT_EQ(mesh.GetBounds().Size(), Vec3(2, 0, 1));
    // The jump from 1 to 50 is not bridged, so the number of pieces stays at one.
    EXPECT_EQ(lay(50, 0.5f), 1);
    for (int z = 51; z <= 300; ++z) lay(z, 0.5f);
    // With one mark per unit, the newest MAX_MARKS end at 300 and begin at 301 - MAX_MARKS.
    // Everything older has been overwritten.
    EXPECT_EQ(mesh.GetBounds().min.z, 301 - SkidRibbon::MAX_MARKS);
    EXPECT_EQ(mesh.GetBounds().max.z, 300);
    // Marks without intensity draw nothing, but they still push the visible ones out.
    for (int z = 301; z <= 500; ++z) lay(z, 0);
    EXPECT_EQ(mesh.TriangleCount(), 0);
}

}  // namespace
}  // namespace ZurazUdez
