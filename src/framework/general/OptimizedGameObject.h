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
    virtual Ref<RectTransform> CachedRectTransform() { return Own(_cachedRectTransform); }
    template <class T = Rigidbody2D>
    Ref<T> CachedRigidbody2D() {
        return Own<T>(_cachedRigidbody2D);
    }
    template <class T = CharacterController>
    Ref<T> CachedCharacterController() {
        return Own<T>(_cachedCharacterController);
    }
    template <class T = Graphic>
    Ref<T> CachedGraphic() {
        return Own<T>(_cachedGraphic);
    }
    template <class T = PoolManaged>
    Ref<T> CachedPoolManaged() {
        return Own<T>(_CachedPoolManaged);
    }
    // Adds one when there is none.
    template <class T = AudioSource>
    Ref<T> CachedAudioSource() {
        if (!Own<T>(_cachedAudioSource)) _cachedAudioSource = &Object().template AddComponent<T>();
        return _cachedAudioSource;
    }

    // On the object, else on its active descendants.
    template <class T = Renderer>
    Ref<T> CachedRenderer() {
        return OwnOrBelow<T>(_cachedRenderer);
    }
    template <class T = Animation>
    Ref<T> CachedAnimation() {
        return OwnOrBelow<T>(_cachedAnimation);
    }
    template <class T = Animator>
    Ref<T> CachedAnimator() {
        return OwnOrBelow<T>(_cachedAnimator);
    }
    template <class T = Collider>
    Ref<T> CachedCollider() {
        return OwnOrBelow<T>(_cachedCollider);
    }
    template <class T = Rigidbody>
    Ref<T> CachedRigidbody() {
        return OwnOrBelow<T>(_cachedRigidbody);
    }
    template <class T = Camera>
    Ref<T> CachedCamera() {
        return OwnOrBelow<T>(_cachedCamera);
    }
    template <class T = CanvasGroup>
    Ref<T> CachedCanvasGroup() {
        return OwnOrBelow<T>(_CachedCanvasGroup);
    }
    template <class T = FSM>
    Ref<T> CachedFSM() {
        return OwnOrBelow<T>(_cahcedFSM);
    }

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
