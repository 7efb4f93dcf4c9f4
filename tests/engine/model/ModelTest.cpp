/*
 * Builds models from short YAML texts and checks their meshes by measuring them: enclosed volume,
 * painted area, bounds and triangle counts. The same model can yield a mesh or a skin at several
 * levels of detail, made on request and shared between requests, so the tests also cover how long
 * those live across scene changes, and how mirrored bones are named, placed and skinned.
 */
#include "engine/model/Model.h"

#include "support/EngineTest.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

class ModelTest : public EngineTest {
protected:
    static Model Parse(std::string_view yaml) { return Model(Node::Parse(yaml, "Test.model.yaml")); }
};

std::array<Vec3, 3> Corners(const Mesh& mesh, int triangle) {
    const uint32_t* indices = &mesh.indices[triangle * 3];
    return {mesh.positions[indices[0]], mesh.positions[indices[1]], mesh.positions[indices[2]]};
}

// Right only for a surface with no holes whose faces all look outward; the odd origin exposes either fault.
float Volume(const Mesh& mesh) {
    const Vec3 origin(3, -2, 5);
    float volume = 0;
    for (int i = 0; i < mesh.TriangleCount(); ++i) {
        const auto [a, b, c] = Corners(mesh, i);
        // A triangle and the origin span a tetrahedron whose signed volume is a sixth of this
        // product. Over a closed surface the parts outside the solid cancel.
        volume += Dot(a - origin, Cross(b - origin, c - origin)) / 6;
    }
    return volume;
}

float AreaOf(const Mesh& mesh, Color color) {
    float area = 0;
    for (int i = 0; i < mesh.TriangleCount(); ++i) {
        const auto [a, b, c] = Corners(mesh, i);
        // A triangle counts if all three corners have the colour, so one that blends two colours
        // adds to neither and shows up as missing area.
        const auto hasColor = [&](int corner) { return mesh.colors[mesh.indices[i * 3 + corner]] == color; };
        if (hasColor(0) && hasColor(1) && hasColor(2)) area += Length(Cross(b - a, c - a)) / 2;
    }
    return area;
}

}  // namespace

TEST_F(ModelTest, ShapesAreClosedFaceOutwardAndHaveTheirSize) {
    // Volumes worked out by hand. The ball's numbers are full widths, giving 4/3 pi * 1 * 2 * 1;
    // the capsule's are radius and whole height, a cylinder of 2 pi plus a sphere of 4/3 pi. A
    // mirrored ring of 3 makes 6 boxes, and a box tapered to 0 is a pyramid of 2 * 2 * 3 / 3.
    const std::pair<const char*, float> cases[]{
        {"ball: [2, 4, 2]", 8 * kPi / 3},
        {"box: [1, 2, 3]", 6},
        {"{box: 2, round: 1}", 4 * kPi / 3},
        {"{cylinder: [1, 2], round: 0.1}", 2 * kPi},
        {"cone: [1, 3]", kPi},
        {"capsule: [1, 4]", 10 * kPi / 3},
        {"torus: [2, 1]", 4 * kPi * kPi},
        {"lathe: [[0, 0], [1, 0], [1, 2], [0, 2]]", 2 * kPi},
        {"{tube: [[0, 0, 0], [0, 0, 2]], radius: 1}", 10 * kPi / 3},
        {"{tube: [[0, 0, 0, 1], [2, 0, 0, 1]], ends: flat}", 2 * kPi},
        {"{hull: [[0, 2, 2], [3, 2, 2]], round: 0.1}", 3 * kPi},
        {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2, round: 0.05}", 6},
        {"{box: 1, at: [2, 0, 0], mirror: x, ring: 3}", 6},
        {"{box: [1, 6, 1], bend: 90}", 6},
        {"{box: [2, 3, 2], taper: 0}", 4},
    };
    for (const auto& [yaml, volume] : cases) {
        const Model model = Parse(yaml);
        // Flat facets cut volume from round shapes, and more so at low detail, hence the wider
        // margin there.
        EXPECT_NEAR(Volume(*model.GetMesh(ModelDetail::High)), volume, volume * 0.03f) << yaml;
        EXPECT_NEAR(Volume(*model.GetMesh(ModelDetail::Low)), volume, volume * 0.35f) << yaml;
    }
}

TEST_F(ModelTest, StripesAndPatchesHaveCrispEdges) {
    const Model model = Parse(R"(
        shade: 0
        box: 2
        color: [white, black]
        stripes: [0.25]
        parts: [{on: right, patch: square, size: [1, 0.5], color: "#FF0000", mirror: x}])");
    // One cap of 2 by 2 plus four sides, each 2 wide and a quarter of the height of 2.
    EXPECT_NEAR(AreaOf(*model.GetMesh(), Color::White()), 4 + 4 * 1, 1e-3);
    EXPECT_NEAR(AreaOf(*model.GetMesh(), Color::Black()), 4 + 4 * 3, 1e-3);
    EXPECT_NEAR(AreaOf(*model.GetMesh(), {1, 0, 0}), 2 * 0.5f, 1e-3);
    // The patches stand slightly proud of the box, which is why they take nothing from the areas
    // above.
    EXPECT_GT(model.GetMesh()->GetBounds().max.x, 1);
    EXPECT_LT(model.GetMesh()->GetBounds().min.x, -1);
}

TEST_F(ModelTest, LowDetailDropsSmallParts) {
    const Model model = Parse("parts: [{box: 2}, {box: 0.12, at: [0, 2, 0]}, {box: 1, at: [0, 3, 0], from: high}]");
    // A plain box is 12 triangles. Low keeps just the large one, medium adds the tiny one, and
    // high adds the one marked for it.
    EXPECT_EQ(model.GetMesh(ModelDetail::Low)->TriangleCount(), 12);
    EXPECT_EQ(model.GetMesh(ModelDetail::Medium)->TriangleCount(), 24);
    EXPECT_EQ(model.GetMesh(ModelDetail::High)->TriangleCount(), 36);
}

// What a scene asked for is kept into the next; what it did not goes, unless another holds it.
TEST_F(ModelTest, ASceneChangeDropsTheMeshesThatTheSceneBeforeDidNotAskFor) {
    Resources::Provide("Next.scene.yaml", "children: []");
    const Model model = Parse("parts: [{box: 2}, {bone: Lid, at: [0, 2, 0], box: 1}]");
    const Mesh* medium = model.GetMesh().get();
    // Held weakly, so that the test can see the skin go without keeping it alive.
    const std::weak_ptr<const Mesh> skin = model.GetSkin(ModelDetail::High);
    const std::shared_ptr<const Mesh> held = model.GetMesh(ModelDetail::Low);
    const auto changeScene = [this] {
        Scenes::Load("Next");
        RunFrames(1);
    };
    changeScene();
    EXPECT_EQ(model.GetMesh().get(), medium);
    EXPECT_EQ(model.GetSkin(ModelDetail::High), skin.lock());

    // The checks above asked for the mesh and the skin again, so they outlive the first of these
    // changes. Nothing asks between the two, so the second drops them.
    changeScene();
    changeScene();
    EXPECT_TRUE(skin.expired());
    EXPECT_EQ(model.GetSkin(ModelDetail::High)->TriangleCount(), 24);
    // The low mesh was not asked for since the first scene, but a holder kept it alive, and the
    // model hands out that same mesh instead of building another.
    EXPECT_EQ(model.GetMesh(ModelDetail::Low), held);
}

TEST_F(ModelTest, MirroredBonesChangeSidesAndCarryTheirParts) {
    const Model model = Parse(R"(
        parts:
          - {bone: Arm_R, at: [2, 0, 0], turn: [0, 90, 0], mirror: x, parts: [{box: 1}, {bone: Hand_R, at: [0, 0, 1]}]}
          - {bone: Hat, hidden: true, box: 1})");
    // Bones are listed with parents before children and the mirrored copy after the whole
    // original: Arm_R, Hand_R, Arm_L, Hand_L, Hat.
    const Bone &left = model.Bones().at(2), &hand = model.Bones().at(3);
    EXPECT_EQ(left.name, "Arm_L");
    EXPECT_EQ(hand.name, "Hand_L");
    EXPECT_EQ(hand.skinIndex, -1);
    // Mirrored, the arm sits at -2 and is turned the other way, so the hand's step of 1 along z
    // leads to x = -3.
    EXPECT_NEAR(Distance(left.position + left.rotation * hand.position, Vec3(-3, 0, 0)), 0, 1e-4);

    const Mesh& skin = *model.GetSkin(ModelDetail::Low);
    // The boxes stand far apart in the model, yet the skin is as large as one of them: its
    // vertices are kept relative to their bones.
    EXPECT_NEAR(Distance(skin.GetBounds().Size(), Vec3(1)), 0, 1e-4);
    // Two arms and the hat share the skin equally. The hidden hat is in the skin but not in the
    // mesh, which has just the 24 triangles of the arms.
    EXPECT_EQ(std::ranges::count(skin.bones, left.skinIndex), skin.VertexCount() / 3);
    EXPECT_EQ(model.GetMesh()->TriangleCount(), 24);
}

TEST_F(ModelTest, MistakesNameTheirLine) {
    // The ring is refused because it would repeat one bone under the same name.
    const std::pair<const char*, const char*> cases[]{
        {"ball: 1\nround: 2", "Test.model.yaml:2"}, {"{ball: 1, box: 1}", "one shape"},
        {"{patch: circle}", "no shape above"},      {"tube: [[0, 0, 0], [0, 1, 0]]", "thickness"},
        {"{ball: 1, color: plaid}", "plaid"},       {"{bone: Tail, ring: 2}", "two bones"},
    };
    for (const auto& [yaml, complaint] : cases) {
        EXPECT_THAT([text = yaml] { Parse(text); }, testing::ThrowsMessage<ContentError>(HasSubstr(complaint)));
    }
}
