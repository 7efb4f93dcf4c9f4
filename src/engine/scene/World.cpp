/*
 * Owns scene objects and components, settles which are active, and runs their hooks. A change to
 * the tree goes through Propagate, which updates flags and indexes and collects the affected
 * components, and then through RefreshChanged, which runs their create, enable and disable hooks.
 * A newly enabled component waits in `unstarted` until RunStarts runs its start hook and lists it
 * for the frame hooks that Run calls. Destruction runs hooks first and then moves the memory to
 * `destroyed`, where it stays until FreeDestroyed, since callers up the stack may still hold
 * references.
 */
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr std::array<void (Component::*)(), kFrameHookCount> kFrameHooks{
    &Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnLateUpdate};

}  // namespace

void World::ObjectIndex::Add(const std::string& key, SceneObject& object) {
    if (!key.empty()) objects[key].push_back(&object);
}

void World::ObjectIndex::Remove(const std::string& key, SceneObject& object) {
    // This may leave an empty list behind, which Oldest has to check for, as the minimum of an
    // empty range is undefined.
    if (!key.empty()) std::erase(objects[key], &object);
}

SceneObject* World::ObjectIndex::Oldest(std::string_view key) const {
    const auto found = objects.find(key);
    if (found == objects.end() || found->second.empty()) return nullptr;
    // The list is in order of adding, not of creation: if serial 3 became active before serial 2,
    // it holds 3, 2, and the answer is 2.
    return std::ranges::min(found->second, {}, &SceneObject::serial);
}

std::vector<SceneObject*> World::ObjectIndex::All(std::string_view key) const {
    const auto found = objects.find(key);
    if (found == objects.end()) return {};
    std::vector<SceneObject*> all = found->second;
    std::ranges::sort(all, {}, &SceneObject::serial);
    return all;
}

World::World() : byType(TypeInfo::kMaxTypes) {
    templates = &NewObject("(templates)", nullptr);
    persistent = &NewObject("(persistent)", nullptr);
    // Set by hand, because a container has no parent and Propagate would therefore make it
    // inactive.
    persistent->active = true;
    OpenScene(NewObject("", nullptr));
}

void World::OpenScene(SceneObject& container) {
    scenes.push_back(&container);
    container.active = true;
    const size_t first = changed.size();
    for (SceneObject* root : container.children) Propagate(*root);
    RefreshChanged(first);
}

void World::CloseScene(SceneObject& container) {
    Empty(container);
    std::erase(scenes, &container);
    container.RetireHandles();
    Bury(container);
}

void World::ReplaceScenes(SceneObject& container) {
    // The active scene goes last: it receives whatever the others' destruction hooks create.
    while (!scenes.empty()) CloseScene(*scenes.back());
    OpenScene(container);
}

// Takes the first child until none is left, so objects that destruction hooks add to the container
// go too.
void World::Empty(SceneObject& container) {
    closingScene = true;
    while (!container.children.empty()) DestroyNow(*container.children.front());
    closingScene = false;
}

SceneObject& World::NewObject(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject& object = *owned;
    living[&object] = std::move(owned);
    object.serial = ++serial;
    object.parent = parent;
    if (parent) parent->children.push_back(&object);
    return object;
}

Component& World::Adopt(std::unique_ptr<Component> owned, const TypeInfo& type, SceneObject& object) {
    Component& component = *owned;
    living[&component] = std::move(owned);
    component.sceneObject = &object;
    component.typeInfo = &type;
    component.creationSerial = ++serial;
    UpdateTypeIndex(component);
    return component;
}

void World::Relabel(SceneObject& object, std::string name, std::string tag) {
    // The indexes hold active objects only, and the entries must be removed while the old name and
    // tag are still there to look them up.
    if (object.active) {
        byName.Remove(object.name, object);
        byTag.Remove(object.tag, object);
        byName.Add(name, object);
        byTag.Add(tag, object);
    }
    object.name = std::move(name);
    object.tag = std::move(tag);
}

void World::Refresh(SceneObject& object) {
    const size_t first = changed.size();
    Propagate(object);
    RefreshChanged(first);
}

// Every flag and index is settled before the first hook runs, so that hooks find each other.
void World::Propagate(SceneObject& object) {
    const bool active = object.activeSelf && !object.dying && object.parent && object.parent->active;
    // An unchanged flag ends the descent, since it is all that the children's flags take from
    // above.
    if (std::exchange(object.active, active) == active) return;
    ++hierarchyRevision;
    const auto update = active ? &ObjectIndex::Add : &ObjectIndex::Remove;
    (byName.*update)(object.name, object);
    (byTag.*update)(object.tag, object);
    for (Component* component : object.components) {
        UpdateTypeIndex(*component);
        if (!active) component->StopAllRoutines();
        changed.push_back({component, component->typeInfo->order, changed.size()});
    }
    for (SceneObject* child : object.children) Propagate(*child);
}

// Treats `changed` as a stack and handles the part from `first` on. A hook that causes another
// Refresh adds entries beyond `end`, and that call cuts them off again before it returns. The list
// may move meanwhile, hence the indexes.
void World::RefreshChanged(size_t first) {
    const size_t end = changed.size();
    std::sort(changed.begin() + static_cast<ptrdiff_t>(first), changed.end());
    for (size_t i = first; i < end; ++i) {
        if (Component* component = changed[i].component) Refresh(*component);
    }
    changed.resize(first);
}

void World::Refresh(Component& component) {
    // Asked again after OnCreate, which may have deactivated the object or destroyed the
    // component.
    const auto isPresent = [&] { return component.sceneObject->active && !component.beingDestroyed; };
    if (isPresent() && !std::exchange(component.createHasRun, true)) component.Guarded([&] { component.OnCreate(); });

    const bool live = isPresent() && component.enabledFlag;
    if (live == component.IsActiveAndEnabled()) return;
    if (live) {
        // Each enabling gets a new stamp, and disabling sets it to 0. Entries left over from an
        // earlier enabling then no longer match, and may stay in the lists until they are next
        // cleared out.
        component.liveStamp = ++serial;
        const Enabled entry{&component, component.typeInfo->order, component.liveStamp};
        if (component.startHasRun) {
            ListForFrames(entry);
        } else {
            // Frame hooks must not run before OnStart, so the listing for frames is left to
            // RunStarts.
            unstarted.push_back(entry);
        }
        component.Guarded([&] { component.OnEnable(); });
    } else {
        component.liveStamp = 0;
        component.StopAllRoutines();
        component.Guarded([&] { component.OnDisable(); });
    }
}

void World::UpdateTypeIndex(Component& component) {
    const bool wanted = component.sceneObject->active && !component.beingDestroyed;
    if (wanted == (component.typeIndexSlot >= 0)) return;
    auto& ofType = byType[component.typeInfo->id];
    if (wanted) {
        component.typeIndexSlot = static_cast<int>(ofType.size());
        ofType.push_back(&component);
    } else {
        // The last component fills the gap: removing A from A, B, C gives C, B, with C now in slot
        // 0. The -1 is written at the end because the removed component may itself be the last.
        ofType.back()->typeIndexSlot = component.typeIndexSlot;
        ofType[component.typeIndexSlot] = ofType.back();
        ofType.pop_back();
        component.typeIndexSlot = -1;
    }
}

void World::ListForFrames(const Enabled& entry) {
    for (size_t hook = 0; hook < kFrameHookCount; ++hook) {
        if (!entry.component->typeInfo->usesHook[hook]) continue;
        hookLists[hook].entries.push_back(entry);
        hookLists[hook].isSorted = false;
    }
}

void World::RunStarts() {
    while (!unstarted.empty()) {
        // Swapped out, so that what OnStart enables goes into `unstarted` for the next round and
        // not into the list being walked.
        starting.swap(unstarted);
        std::sort(starting.begin(), starting.end());
        for (const Enabled& entry : starting) {
            if (!entry.IsCurrent()) continue;
            Component& component = *entry.component;
            component.startHasRun = true;
            ListForFrames(entry);
            component.Guarded([&] { component.OnStart(); });
        }
        starting.clear();
    }
}

void World::Run(FrameHook hook) {
    RunStarts();
    auto& [entries, isSorted] = hookLists[static_cast<size_t>(hook)];
    std::erase_if(entries, [](const Enabled& entry) { return !entry.IsCurrent(); });
    if (!std::exchange(isSorted, true)) std::sort(entries.begin(), entries.end());
    // Components listed while the hooks run wait for the next Run of this hook, and those that an
    // earlier hook disabled are passed over.
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        if (!entries[i].IsCurrent()) continue;
        Component& component = *entries[i].component;
        component.Guarded([&] { (component.*kFrameHooks[static_cast<size_t>(hook)])(); });
    }
}

void World::DestroyLater(Referable& objectOrComponent, float delay) {
    doomed.push_back({&objectOrComponent, Shared<GameClock>().scaled + delay});
}

void World::DestroyDue() {
    const double now = Shared<GameClock>().scaled + GameClock::kTolerance;
    // The size is read anew each time, as hooks may add entries; one added without a delay is
    // destroyed in this same pass.
    for (size_t i = 0; i < doomed.size(); ++i) {
        if (doomed[i].due > now) continue;
        Referable* target = std::exchange(doomed[i].target, nullptr);
        if (auto* object = dynamic_cast<SceneObject*>(target)) DestroyNow(*object);
        if (auto* component = dynamic_cast<Component*>(target)) DestroyNow(*component);
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.target; });
}

void World::DestroyNow(SceneObject& object) {
    if (object.dying) return;
    // The whole subtree is marked before any hook runs, so a hook that destroys one of these
    // objects again has no effect.
    object.Visit(Inactive::Include, [](SceneObject& each) { each.dying = true; });
    Refresh(object);

    for (Component* component : object.GetComponentsInChildren<Component>(Inactive::Include)) {
        // An OnDestroy that ran earlier in this loop may already have destroyed this component.
        if (std::exchange(component->beingDestroyed, true)) continue;
        if (component->createHasRun) component->Guarded([&] { component->OnDestroy(); });
    }
    object.Visit(Inactive::Include, [&](SceneObject& each) {
        for (Component* component : each.components) {
            component->Retire();
            Bury(*component);
        }
        // Set again for children that a hook attached after the first visit.
        each.dying = true;
        each.RetireHandles();
        Bury(each);
    });
    object.MoveUnder(nullptr);
}

void World::DestroyNow(Component& component) {
    if (std::exchange(component.beingDestroyed, true)) return;
    // This and Refresh read the flag set above: the component leaves the type index and, if it was
    // live, gets OnDisable before OnDestroy.
    UpdateTypeIndex(component);
    Refresh(component);
    if (component.createHasRun) component.Guarded([&] { component.OnDestroy(); });
    component.Retire();
    std::erase(component.sceneObject->components, &component);
    Bury(component);
}

void World::Bury(Referable& gone) {
    if (auto entry = living.extract(&gone)) destroyed.push_back(std::move(entry.mapped()));
}

void World::DestroyEverything() {
    ReplaceScenes(NewObject("", nullptr));
    Empty(*persistent);
    // Emptied once more, since the hooks of persistent objects may have created something in the
    // new scene.
    Empty(ActiveScene());
    Empty(*templates);
}

void World::FreeDestroyed() {
    destroyed.clear();
}

Component* World::OldestComponent(Detail::ComponentTest test) const {
    Component* oldest = nullptr;
    for (const auto& ofType : std::span(byType).first(TypeInfo::Count())) {
        // Each list holds a single type, so the test of its first component answers for the rest.
        if (ofType.empty() || !test(*ofType.front())) continue;
        Component* candidate = std::ranges::min(ofType, {}, &Component::creationSerial);
        if (!oldest || candidate->creationSerial < oldest->creationSerial) oldest = candidate;
    }
    return oldest;
}

std::vector<Component*> World::Components(Detail::ComponentTest test) const {
    std::vector<Component*> found;
    for (const auto& ofType : std::span(byType).first(TypeInfo::Count())) {
        if (!ofType.empty() && test(*ofType.front())) found.insert(found.end(), ofType.begin(), ofType.end());
    }
    std::ranges::sort(found, {}, &Component::creationSerial);
    return found;
}

}  // namespace Engine
