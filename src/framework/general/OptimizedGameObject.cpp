/*
 * Gives each getter its search rule by handing its cache to Own, which looks on the object alone,
 * or to OwnOrBelow, which looks on its descendants too. The search runs only while the cache is
 * empty. The component headers are included here, so that those who include the class need only
 * its forward declarations.
 */
#include "framework/general/OptimizedGameObject.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Unsimulated.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/patterns/FSM.h"
#include "framework/pooling/PoolManaged.h"

namespace Framework::inline General {

Ref<RectTransform> OptimizedGameObject::CachedRectTransform() {
    return Own(_cachedRectTransform);
}

Ref<Rigidbody2D> OptimizedGameObject::CachedRigidbody2D() {
    return Own(_cachedRigidbody2D);
}

Ref<CharacterController> OptimizedGameObject::CachedCharacterController() {
    return Own(_cachedCharacterController);
}

Ref<Graphic> OptimizedGameObject::CachedGraphic() {
    return Own(_cachedGraphic);
}

// An empty result is how Health tells an object that is not pooled.
Ref<PoolManaged> OptimizedGameObject::CachedPoolManaged() {
    return Own(_CachedPoolManaged);
}

Ref<AudioSource> OptimizedGameObject::CachedAudioSource() {
    // Own has already stored a source if the object has one. Otherwise the new one goes into the
    // cache, so later calls return it and do not add a second.
    if (!Own(_cachedAudioSource)) _cachedAudioSource = &Object().AddComponent<AudioSource>();
    return _cachedAudioSource;
}

// One found on a descendant stays in the cache, even if the object itself is given a renderer
// later.
Ref<Renderer> OptimizedGameObject::CachedRenderer() {
    return OwnOrBelow(_cachedRenderer);
}

Ref<Animation> OptimizedGameObject::CachedAnimation() {
    return OwnOrBelow(_cachedAnimation);
}

Ref<Animator> OptimizedGameObject::CachedAnimator() {
    return OwnOrBelow(_cachedAnimator);
}

Ref<Collider> OptimizedGameObject::CachedCollider() {
    return OwnOrBelow(_cachedCollider);
}

// Searched for on descendants too, whereas CachedRigidbody2D looks on the object alone.
Ref<Rigidbody> OptimizedGameObject::CachedRigidbody() {
    return OwnOrBelow(_cachedRigidbody);
}

// BaseCamera uses the result without a test, so its object or an active descendant must carry a
// Camera.
Ref<Camera> OptimizedGameObject::CachedCamera() {
    return OwnOrBelow(_cachedCamera);
}

Ref<CanvasGroup> OptimizedGameObject::CachedCanvasGroup() {
    return OwnOrBelow(_CachedCanvasGroup);
}

Ref<FSM> OptimizedGameObject::CachedFSM() {
    return OwnOrBelow(_cahcedFSM);
}

}  // namespace Framework::inline General
