// Operations on a scene object together with everything below it.
#pragma once

#include "engine/scene/Component.h"

namespace Framework::inline General {

inline namespace TransformExtensions {

inline void ResetTransformation(Transform& pose) {
    pose.SetLocal({}, {}, Vec3(1));
}

// At once.
inline void DestroyChildren(SceneObject& parent) {
    for (SceneObject* child : std::vector(parent.Children())) DestroyNow(child);
}

}  // namespace TransformExtensions

inline namespace GameObjectExtensions {

inline void SetRootLayer(SceneObject& root, Layer layer) {
    root.Visit(Inactive::Include, [layer](SceneObject& object) { object.SetLayer(layer); });
}

template <class Interface>
Interface* FindObjectWithInterface() {
    return FindComponent<Interface>();
}

template <class Interface>
Interface* GetComponentInChildrentWithInterface(const SceneObject& root) {
    return root.GetComponentInChildren<Interface>();
}

}  // namespace GameObjectExtensions

}  // namespace Framework::inline General
