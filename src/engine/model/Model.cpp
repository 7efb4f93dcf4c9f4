/*
 * Reads a model, lists and checks its bones at once, and builds its meshes only on request. Both
 * getters go through Kept, which builds the mesh, shades it and, for a skin, moves it into bone
 * frames. The caches are mutable, so asking a const model for a mesh changes it. Each request is
 * stamped with the scene number of the shared BuiltMeshes, which holds bare pointers to models
 * with meshes and has them drop stale ones at a scene change.
 */
#include "engine/model/Model.h"

#include "engine/content/Schema.h"
#include "engine/model/ModelBuilder.h"
#include "engine/model/ModelReader.h"
#include "engine/scene/Scenes.h"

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
        // A sideways vertex at height 0.2 has depth 0.5; facing straight down it reaches 1.1,
        // which is clamped to 1.
        const float depth = 1 - SmoothStep(height / kGroundShare) + Clamp01(-mesh.normals[i].y) * kUndersideShare;
        // A fully glowing vertex takes no shade.
        const float amount = Clamp01(depth) * strength * (1 - mesh.finishes[i].glow);
        mesh.colors[i] = mesh.colors[i] * Lerp(Color::White(), kDeepest, amount);
    }
}

// Each frame is chained from its parent's, which works because parents come earlier in the list.
// Index 0 keeps the identity, so vertices of the model itself stay put.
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
        // The frames hold no scale, so normals can turn like any direction.
        mesh.normals[i] = TransformVector(inverses[mesh.bones[i]], mesh.normals[i]);
    }
    mesh.Changed();
}

// A span of 2 with the middle share of 0.0066 allows curves to stray by 0.0132.
BuildOrder OrderFor(ModelDetail detail, float span, bool withHiddenBones) {
    return {detail, span, span * kTolerances[static_cast<int>(detail)], withHiddenBones};
}

const Registered<Model> registered;

// The models that hold meshes. At each scene change, they let go of those that the scene before did not use, so that
// the meshes of all the karts and props ever seen do not pile up.
class BuiltMeshes : public Referable {
public:
    BuiltMeshes() {
        Scenes::Loaded().Add(this, [this](const std::string&) { DropUnused(); });
    }

    int Scene() const { return scene; }
    void Add(const Model& model) { models.insert(&model); }
    void Remove(const Model& model) { models.erase(&model); }

private:
    void DropUnused() {
        // The counter moves on first, so later requests are stamped with the new scene.
        const int ended = scene++;
        // A model left without meshes leaves the set; Kept adds it again when it next builds one.
        std::erase_if(models, [ended](const Model* model) { return !model->DropMeshesUnusedSince(ended); });
    }

    std::unordered_set<const Model*> models;
    int scene = 0;
};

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
        // MeshBuilder finds bones by name, so names must be unique. Copies of a bone part clash
        // too, unless mirroring swaps an _R or _L ending.
        if (std::ranges::count(bones, bone.name, &Bone::name) > 1) node.Fail("two bones are named " + bone.name);
        // Skin indices address a fixed array, in which 0 is already taken by the model itself.
        if (bone.skinIndex >= Mesh::kMaxBones) node.Fail("too many bones carry parts");
    }
}

// A copy builds its own meshes.
Model::Model(const Model& other)
    : root(other.root), bones(other.bones), shade(other.shade), span(other.span), roughBounds(other.roughBounds) {}

Model::~Model() {
    // Otherwise the set would keep a dangling pointer and call through it at the next scene
    // change.
    if (auto* built = FindShared<BuiltMeshes>()) built->Remove(*this);
}

// The reference is to the cache's own slot, which a scene change may empty. Copy the pointer to
// hold on to the mesh.
const std::shared_ptr<const Mesh>& Model::GetMesh(ModelDetail detail) const {
    return Kept(meshes, meshUses, detail, false);
}

const std::shared_ptr<const Mesh>& Model::GetSkin(ModelDetail detail) const {
    return Kept(skins, skinUses, detail, true);
}

const std::shared_ptr<const Mesh>& Model::Kept(Meshes& kept, Uses& uses, ModelDetail detail, bool skinned) const {
    const auto level = static_cast<size_t>(detail);
    auto& built = Shared<BuiltMeshes>();
    // Stamped before the early return, so that a request met from the cache counts as a use.
    uses[level] = built.Scene();
    if (kept[level]) return kept[level];

    Mesh mesh = BuildMesh(root, bones, OrderFor(detail, Span(), skinned));
    // Shading reads heights and downward normals in the model's frame, so it must come before the
    // move into bone frames.
    BakeShade(mesh, shade);
    if (skinned) {
        MoveIntoBoneFrames(mesh, bones);
    } else {
        mesh.bones.clear();
    }
    built.Add(*this);
    return kept[level] = std::make_shared<Mesh>(std::move(mesh));
}

// A mesh last asked for in scene 4 survives the end of scene 4 and is dropped at the end of scene
// 5.
bool Model::DropMeshesUnusedSince(int scene) const {
    bool anyLeft = false;
    for (auto [kept, uses] : {std::pair(&meshes, &meshUses), std::pair(&skins, &skinUses)}) {
        for (size_t level = 0; level < kept->size(); ++level) {
            // One that another holds would not be freed, and would be built twice.
            if ((*uses)[level] < scene && (*kept)[level].use_count() == 1) (*kept)[level].reset();
            // Meshes spared because others hold them count too, so the model stays listed and is
            // tried again next time.
            anyLeft |= (*kept)[level] != nullptr;
        }
    }
    return anyLeft;
}

bool Model::HasMovingParts() const {
    // A bone that merely marks a place has no skin index and does not count.
    return std::ranges::any_of(bones, [](const Bone& bone) { return bone.skinIndex >= 0; });
}

const Bounds& Model::RoughBounds() const {
    if (!roughBounds) roughBounds = MeasureModel(root);
    return *roughBounds;
}

float Model::Span() const {
    // A span given in the file spares measuring the parts here.
    return span ? *span : Length(RoughBounds().Size());
}

}  // namespace Engine
