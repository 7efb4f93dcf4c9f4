/*
 * Follows a reference from content to an object or component. The first name is sought around the
 * context's object in ever wider scopes, and each further step starts from the object reached
 * before. ResolveComponent takes the object from ResolveObject and picks among its components by
 * type and label.
 */
#include "engine/content/LoadContext.h"

#include "engine/content/Resources.h"
#include "engine/core/Strings.h"
#include "engine/scene/Component.h"

namespace Engine {
namespace {

// The match nearest to the top of those in `level` and below.
SceneObject* FindNearest(std::vector<SceneObject*> level, std::string_view name, const Node& reference) {
    while (!level.empty()) {
        SceneObject* match = nullptr;
        std::vector<SceneObject*> below;
        // The whole level is gone through before a match is returned, so that two namesakes on one
        // level are an error, while one further down does not matter.
        for (SceneObject* object : level) {
            below.insert(below.end(), object->Children().begin(), object->Children().end());
            if (object->Name() != name) continue;
            if (match) reference.Fail(fmt::format("'{}' could be {} or {}", name, match->Path(), object->Path()));
            match = object;
        }
        if (match) return match;
        level = std::move(below);
    }
    return nullptr;
}

SceneObject* FindInWideningScopes(const LoadContext& context, std::string_view name, const Node& reference) {
    // A scope takes in its own object, not just those below. The top is left to the last search,
    // and nothing above it is looked at.
    for (SceneObject* scope = context.object; scope && scope != context.top; scope = scope->Parent()) {
        if (SceneObject* match = FindNearest({scope}, name, reference)) return match;
    }
    return FindNearest({context.top}, name, reference);
}

std::string_view LabelOf(const Node& reference) {
    const size_t mark = reference.IsScalar() ? reference.Text().find('#') : std::string::npos;
    return mark == std::string::npos ? std::string_view() : std::string_view(reference.Text()).substr(mark + 1);
}

}  // namespace

SceneObject& LoadContext::ResolveObject(const Node& reference) const {
    if (reference.IsMap() || !object) {
        if (reference.IsMap()) reference.AllowOnly({"template"});
        const Node& name = reference.IsMap() ? reference.Required("template") : reference;
        SceneObject* found = Resources::FindTemplate(name.Text());
        if (!found) name.Fail(fmt::format("there is no template '{}'", name.Text()));
        return *found;
    }

    const std::string_view path = std::string_view(reference.Text()).substr(0, reference.Text().find('#'));
    SceneObject* at = object;
    bool isFirst = true;
    for (const std::string_view step : Split(path, '/')) {
        if (step == "..") {
            at = at->Parent();
        } else if (step != ".") {
            // Only a name that opens the path widens its search: in '../Lid', the Lid must lie
            // below the parent.
            at = isFirst ? FindInWideningScopes(*this, step, reference) : FindNearest(at->Children(), step, reference);
        }
        // Checked at each step, since '..' can climb past a root and the next step reads `at`.
        if (!at) reference.Fail(fmt::format("the reference '{}' leads nowhere", path));
        isFirst = false;
    }
    return *at;
}

Component& LoadContext::ResolveComponent(const Node& reference, bool (*isWanted)(Component&),
                                         const std::type_info& type) const {
    const SceneObject& target = ResolveObject(reference);
    const std::string_view label = LabelOf(reference);
    for (Component* component : target.Components()) {
        // Without a label the first component of the wanted type is taken.
        const bool hasLabel =
            label.empty() || (labels && labels->contains(component) && labels->at(component) == label);
        if (hasLabel && isWanted(*component)) return *component;
    }
    reference.Fail(fmt::format("{} has no {} {}", target.Path(), FullTypeName(type), label));
}

}  // namespace Engine
