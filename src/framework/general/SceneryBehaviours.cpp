// Small components for simple motion, which content places and no code refers to.
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/general/OptimizedGameObject.h"

namespace Framework::inline General {

// Turns its object to face a camera.
class Billboard : public OptimizedGameObject {
public:
    static void Describe(Schema<Billboard>& schema) {
        schema.Field("camera", &Billboard::_camera).Field("yRotationOffset", &Billboard::yRotationOffset);
    }

private:
    void OnLateUpdate() override {
        if (!_camera) _camera = Camera::Main();
        if (!_camera) _camera = FindComponent<Camera>();
        if (_camera) cameraTransform = &_camera->Pose();
        if (!cameraTransform) return;
        Pose().LookAt(cameraTransform->Position());
        Pose().Rotate({0, yRotationOffset, 0});
    }

    Ref<Camera> _camera;
    float yRotationOffset = 0;
    Ref<Transform> cameraTransform;
};

class WheelRotation : public Component {
public:
    static void Describe(Schema<WheelRotation>& schema) { schema.Field("wheels", &WheelRotation::wheels); }

private:
    static constexpr float kDegreesPerFrame = 100;

    void OnUpdate() override {
        for (const Ref<Transform>& wheel : wheels) wheel->Rotate({0, 0, kDegreesPerFrame});
    }

    std::vector<Ref<Transform>> wheels;
};

// Scrolls the texture of the renderer beside it.
class MaterialMovement : public Component {
public:
    static void Describe(Schema<MaterialMovement>& schema) {
        schema.Field("scrollSpeed", &MaterialMovement::scrollSpeed);
    }

private:
    void OnStart() override { rend = &RequireComponent<Renderer>(); }
    void OnUpdate() override {
        if (rend) rend->OwnMaterial()->SetTextureOffset({0, Time::Now() * scrollSpeed});
    }

    float scrollSpeed = 0.005f;
    Ref<Renderer> rend;
};

// Sets off an animator when the player enters its trigger.
class TriggerAnimation : public Component {
public:
    static void Describe(Schema<TriggerAnimation>& schema) { schema.Required("animator", &TriggerAnimation::animator); }

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.Object().Tag() == "Player") animator->SetTrigger("start");
    }

    Ref<Animator> animator;
};

// Plays the default clip of the player beside it, after a while.
class DelayStartAnimation : public Component {
public:
    static void Describe(Schema<DelayStartAnimation>& schema) { schema.Field("delay", &DelayStartAnimation::delay); }

private:
    void OnStart() override { StartRoutine(PlayLater()); }

    Routine PlayLater() {
        co_await Seconds(delay);
        RequireComponent<Animation>().Play();
    }

    float delay = 0;
};

const Registered<Billboard, WheelRotation, MaterialMovement, TriggerAnimation, DelayStartAnimation> registered;

}  // namespace Framework::inline General
