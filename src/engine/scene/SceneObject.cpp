/*
 * Keeps the scene tree's links, names and active flags, and hands whatever concerns more than one
 * object to the shared World. Changes are made on the object first, then World::Refresh is called
 * to bring its active state up to date. Each tree ends in a hidden container, which Parent()
 * conceals but the raw parent field does not; the methods here choose between the two on purpose.
 * Changes to the tree's shape also raise hierarchyRevision.
 */
#include "engine/scene/SceneObject.h"

#include "engine/content/ObjectBuilder.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Engine {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    auto& world = Shared<World>();
    SceneObject& object = world.NewObject(std::move(name), parent ? parent : &world.ActiveScene());
    world.Refresh(object);
    return object;
}

void SceneObject::SetName(std::string newName) {
    // Renaming goes through the world, which also finds objects by name and tag; setting the field
    // alone would bypass it.
    Shared<World>().Relabel(*this, std::move(newName), tag);
}

void SceneObject::SetTag(std::string newTag) {
    Shared<World>().Relabel(*this, name, std::move(newTag));
}

std::string SceneObject::Path() const {
    // Parent() is null at the top of a scene, so the container's name stays out of the path.
    return Parent() ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) Shared<World>().Refresh(*this);
}

SceneObject& SceneObject::Root() {
    return Parent() ? parent->Root() : *this;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (dying || (newParent && newParent->dying)) return;
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be its own ancestor");
    // The parent of the root is the hidden container, so the object stays in its scene, or among
    // the templates.
    if (!newParent) newParent = Root().parent;
    if (newParent == parent) return;

    // Read before the move, because the placement depends on the parent.
    const Vec3 position = pose.Position(), scale = pose.Scale();
    const Quat rotation = pose.Rotation();
    MoveUnder(newParent);
    if (keep == Keep::WorldPose) {
        pose.SetPositionAndRotation(position, rotation);
        const Vec3 above = newParent->pose.Scale();
        // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5. If the
        // parent is flat on any axis the division has no result, and the local scale stays as it
        // was.
        if (above.x * above.y * above.z != 0) pose.SetLocalScale(scale / above);
    }
    // Under other ancestors the object may become active or inactive.
    Shared<World>().Refresh(*this);
}

// Changes both ends of the link together and puts the object last among its new siblings. It
// leaves the active state to the caller.
void SceneObject::MoveUnder(SceneObject* newParent) {
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    pose.Invalidate();
    ++Shared<World>().hierarchyRevision;
}

int SceneObject::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The object is already taken out, so the index counts among the others: with three siblings,
    // index 9 is clamped to 2, which is last.
    siblings.insert(siblings.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(siblings)), this);
    ++Shared<World>().hierarchyRevision;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    // For "Body/Wheel" this looks for "Body", and the call below gets "Wheel". Without a slash,
    // substr takes the whole path. Only the first child of a matching name is followed.
    const auto child = std::ranges::find(children, path.substr(0, slash), &SceneObject::name);
    if (child == children.end()) return nullptr;
    return slash == std::string_view::npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const {
    for (SceneObject* child : children) {
        // Each child is tested before what is below it, and its whole branch before the next
        // child, so a deep match in an early branch wins over a shallow one in a later branch.
        if (child->name == descendantName) return child;
        if (SceneObject* below = child->FindDescendant(descendantName)) return below;
    }
    return nullptr;
}

const SceneObject& SceneObject::Container() const {
    return parent ? parent->Container() : *this;
}

bool SceneObject::IsTemplate() const {
    return &Container() == &Shared<World>().Templates();
}

void SceneObject::KeepAcrossScenes() {
    SetParent(&Shared<World>().Persistent());
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    // The world takes over the component, and this list holds a plain pointer. Waking is a
    // separate step so that AddComponent can run `setUp` in between.
    return *components.emplace_back(&Shared<World>().Adopt(std::move(component), type, *this));
}

void SceneObject::Wake(Component& component) {
    Shared<World>().Refresh(component);
}

bool SceneObject::SendMessage(std::string_view method, const Argument& argument) {
    bool received = false;
    // Loops over a copy, since a called method may add or remove components; those destroyed
    // meanwhile are skipped.
    for (Component* component : std::vector(components)) {
        const Method* found = component->Type().FindMethod(method);
        if (!found || component->IsDestroyed()) continue;
        component->Guarded([&] { found->call(*component, argument); });
        received = true;
    }
    return received;
}

void SceneObject::RetireHandles() {
    Retire();
    // The pose is retired too, or handles to it would outlive those to the object.
    pose.Retire();
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + FullTypeName(type));
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    auto& world = Shared<World>();
    SceneObject& copy = ObjectBuilder::Clone(original, parent ? *parent : world.ActiveScene());
    world.Refresh(copy);
    return copy;
}

SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent) {
    auto& world = Shared<World>();
    SceneObject& copy = ObjectBuilder::Clone(original, parent ? *parent : world.ActiveScene());
    // Placed before Refresh, so that creation hooks already see the final position and rotation.
    copy.Pose().SetPositionAndRotation(position, rotation);
    world.Refresh(copy);
    return copy;
}

void Destroy(SceneObject* object, float delay) {
    if (object) Shared<World>().DestroyLater(*object, delay);
}

void DestroyNow(SceneObject* object) {
    if (object) Shared<World>().DestroyNow(*object);
}

SceneObject* FindObject(std::string_view name) {
    return Shared<World>().byName.Oldest(name);
}

SceneObject* FindObjectWithTag(std::string_view tag) {
    return Shared<World>().byTag.Oldest(tag);
}

std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) {
    return Shared<World>().byTag.All(tag);
}

uint64_t HierarchyRevision() {
    return Shared<World>().hierarchyRevision;
}

}  // namespace Engine
