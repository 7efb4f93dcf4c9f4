#include "engine/model/Model.h"

#include "engine/content/Schema.h"
#include "engine/model/ModelBuilder.h"
#include "engine/model/ModelReader.h"

namespace Engine {

namespace {

constexpr float kDefaultShade = 0.3f;
// By level of detail, as a share of the model's span.
constexpr std::array kTolerances{0.017f, 0.0066f, 0.0011f};

// Darkens what faces down and what lies near the bottom, with a cool cast.
void BakeShade(Mesh& mesh, float strength) {
    constexpr Color kDeepest{0.12f, 0.08f, 0.34f};
    constexpr float kGroundShare = 0.4f, kUndersideShare = 0.6f;
    const Bounds bounds = mesh.GetBounds();
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        const float height = InverseLerp(bounds.min.y, bounds.max.y, mesh.positions[i].y);
        const float depth = 1 - SmoothStep(height / kGroundShare) + Clamp01(-mesh.normals[i].y) * kUndersideShare;
        const float amount = Clamp01(depth) * strength * (1 - mesh.finishes[i].glow);
        mesh.colors[i] = mesh.colors[i] * Lerp(Color::White(), kDeepest, amount);
    }
}

void MoveIntoBoneFrames(Mesh& mesh, std::span<const Bone> bones) {
    std::vector<Mat4> frames;
    std::array<Mat4, Mesh::kMaxBones> inverses;
    inverses.fill(Mat4(1));
    for (const Bone& bone : bones) {
        const Mat4 local = Compose(bone.position, bone.rotation, Vec3(1));
        frames.push_back(bone.parent < 0 ? local : frames[bone.parent] * local);
        if (bone.skinIndex >= 0) inverses[bone.skinIndex] = glm::inverse(frames.back());
    }
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        mesh.positions[i] = TransformPoint(inverses[mesh.bones[i]], mesh.positions[i]);
        mesh.normals[i] = TransformVector(inverses[mesh.bones[i]], mesh.normals[i]);
    }
    mesh.Changed();
}

BuildOrder OrderFor(ModelDetail detail, float span, bool withHiddenBones) {
    return {detail, span, span * kTolerances[static_cast<int>(detail)], withHiddenBones};
}

const Registered<Model> registered;

}  // namespace

std::shared_ptr<Model> Model::LoadAsset(std::string_view name) {
    return std::make_shared<Model>(Resources::Document(name, kExtension));
}

Model::Model(const Node& node)
    : root(ReadModel(node)),
      bones(ListBones(root)),
      shade(ReadValueOr(node["shade"], kDefaultShade)),
      span(ReadValue<std::optional<float>>(node["span"])) {
    for (const Bone& bone : bones) {
        if (std::ranges::count(bones, bone.name, &Bone::name) > 1) node.Fail("two bones are named " + bone.name);
        if (bone.skinIndex >= Mesh::kMaxBones) node.Fail("too many bones carry parts");
    }
}

const std::shared_ptr<const Mesh>& Model::GetMesh(ModelDetail detail) const {
    auto& kept = meshes[static_cast<int>(detail)];
    if (!kept) {
        Mesh mesh = BuildMesh(root, bones, OrderFor(detail, Span(), false));
        BakeShade(mesh, shade);
        mesh.bones.clear();
        kept = std::make_shared<Mesh>(std::move(mesh));
    }
    return kept;
}

const std::shared_ptr<const Mesh>& Model::GetSkin(ModelDetail detail) const {
    auto& kept = skins[static_cast<int>(detail)];
    if (!kept) {
        Mesh mesh = BuildMesh(root, bones, OrderFor(detail, Span(), true));
        BakeShade(mesh, shade);
        MoveIntoBoneFrames(mesh, bones);
        kept = std::make_shared<Mesh>(std::move(mesh));
    }
    return kept;
}

bool Model::HasMovingParts() const {
    return std::ranges::any_of(bones, [](const Bone& bone) { return bone.skinIndex >= 0; });
}

const Bounds& Model::RoughBounds() const {
    if (!roughBounds) roughBounds = MeasureModel(root);
    return *roughBounds;
}

float Model::Span() const {
    return span ? *span : Length(RoughBounds().Size());
}

}  // namespace Engine
