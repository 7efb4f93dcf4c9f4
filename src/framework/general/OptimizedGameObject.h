// A component with getters for the siblings that behaviours commonly need. Each looks its component up once and keeps
// it; while there is none, it looks again on every call.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class Animation;
class Animator;
class AudioSource;
class Camera;
class CanvasGroup;
class CharacterController;
class Graphic;
class Renderer;
class Rigidbody;
class Rigidbody2D;
}  // namespace Engine

namespace Framework::inline DesignPatterns {
class FSM;
}
namespace Framework::inline Pooling {
class PoolManaged;
}

namespace Framework::inline General {

class OptimizedGameObject : public Component {
public:
    Transform& CachedTransform() const { return Pose(); }

    // On the object itself.
    virtual Ref<RectTransform> CachedRectTransform();
    Ref<Rigidbody2D> CachedRigidbody2D();
    Ref<CharacterController> CachedCharacterController();
    Ref<Graphic> CachedGraphic();
    Ref<PoolManaged> CachedPoolManaged();
    // Adds one when there is none.
    Ref<AudioSource> CachedAudioSource();

    // On the object, else on its active descendants.
    Ref<Renderer> CachedRenderer();
    Ref<Animation> CachedAnimation();
    Ref<Animator> CachedAnimator();
    Ref<Collider> CachedCollider();
    Ref<Rigidbody> CachedRigidbody();
    Ref<Camera> CachedCamera();
    Ref<CanvasGroup> CachedCanvasGroup();
    Ref<FSM> CachedFSM();

protected:
    // The same rule, for a subclass's own caches.
    template <class T>
    Ref<T> Own(Ref<T>& cache) const {
        if (!cache) cache = GetComponent<T>();
        return cache;
    }

    template <class T>
    Ref<T> OwnOrBelow(Ref<T>& cache) const {
        if (!cache) cache = Object().template GetComponentInChildren<T>();
        return cache;
    }

private:
    Ref<RectTransform> _cachedRectTransform;
    Ref<Renderer> _cachedRenderer;
    Ref<Animation> _cachedAnimation;
    Ref<Animator> _cachedAnimator;
    Ref<Collider> _cachedCollider;
    Ref<Rigidbody> _cachedRigidbody;
    Ref<Rigidbody2D> _cachedRigidbody2D;
    Ref<CharacterController> _cachedCharacterController;
    Ref<AudioSource> _cachedAudioSource;
    Ref<Camera> _cachedCamera;
    Ref<Graphic> _cachedGraphic;
    Ref<CanvasGroup> _CachedCanvasGroup;
    Ref<PoolManaged> _CachedPoolManaged;
    Ref<FSM> _cahcedFSM;
};

}  // namespace Framework::inline General
