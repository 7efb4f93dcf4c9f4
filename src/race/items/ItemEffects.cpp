/*
 * Plays the short visual effects that items share: pooled particles, bouncing icons and the
 * countdown dial. The spawning functions go through PoolManager, and do nothing during scene
 * teardown. The animated ones start tweens on a host component and return at once, so the objects
 * they move must outlive the call.
 */
#include "race/items/ItemEffects.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "framework/general/VectorExtensions.h"
#include "framework/pooling/PoolManager.h"
#include "framework/tweening/Tweens.h"
#include "race/camera/RaceCamera.h"

namespace ZurazUdez {
namespace {

constexpr float kBounceSeconds = 1;
constexpr float kIconHeight = 2.5f;

// Its own type gives the clashes one shared generator, whose sequence runs on from one clash to
// the next.
struct ClashAngles {
    RandomGenerator random;
};

// For effects that no item holds a template for. The named template must carry a PoolManaged
// component, since the pool is keyed by it.
void SpawnNamed(std::string_view name, Vec3 position, Quat rotation) {
    if (Scenes::IsTearingDown()) return;
    auto& prefab = Resources::Template(name).RequireComponent<PoolManaged>();
    PoolManager::CreatePoolForPrefab(prefab).SpawnAt(position, rotation, nullptr, nullptr);
}

// `left` is the share of time remaining, from 1 down to 0. From a half upwards the dial is plain
// green at half opacity; below that, the two lower quarters blend towards yellow and red.
Color ClockColor(float left) {
    constexpr Color kRed{1, 0, 0}, kYellow{1, 235 / 255.f, 4 / 255.f}, kGreen{0, 1, 0};
    if (left < 0.25f) return Lerp(kRed, kYellow, Math::Map(left, 0, 0.25f, 0, 0.5f, true));
    if (left < 0.5f) return Lerp(kYellow, kGreen, Math::Map(left, 0.25f, 0.5f, 0, 0.5f, true));
    return kGreen.WithAlpha(0.5f);
}

}  // namespace

void SpawnEffect(PoolManaged* prefab, Vec3 position, SceneObject* parent, SceneObject* spawner) {
    if (prefab && !Scenes::IsTearingDown())
        PoolManager::CreatePoolForPrefab(*prefab).SpawnAt(position, {}, parent, spawner);
}

void SpawnClash(Vec3 position) {
    SpawnNamed("Effects/Hit", position, AngleAxis(Shared<ClashAngles>().random.Float(0, 360), kUp));
}

void SpawnFireworksHit(Vec3 position) {
    SpawnNamed("Effects/Fireworks Hit", position, {});
}

void SetEmitting(SceneObject& object, bool emitting) {
    // Inactive children are included, so a part that is hidden now has the right state when it is
    // shown.
    for (auto* particles : object.GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        particles->emitting = emitting;
    }
}

void BounceIn(Component& host, SceneObject& object) {
    object.SetActive(true);
    Tweens::TweenFloat(host, 0, 1, {kBounceSeconds, EEaseType::EaseOutBounce},
                       [pose = Ref(&object.Pose())](float scale) { pose->SetLocalScale(scale); });
}

// For 5 seconds, the icon climbs to 2.5 during the first second and shrinks from 5 to 5.25. Both
// tweens hold the icon by reference, so it must live until the second has ended.
void FloatIcon(Component& host, Transform& icon, float seconds) {
    // An earlier run leaves the scale at 0, so without this reset the icon would stay invisible
    // when used again.
    icon.SetLocalScale(1);
    Tweens::TweenFloat(host, 0, kIconHeight, {kBounceSeconds, EEaseType::EaseOutBounce},
                       [&icon](float height) { icon.SetLocalPosition(kUp * height); });
    Tweens::TweenFloat(host, 1, 0, {.duration = kIconFadeSeconds, .easeType = EEaseType::EaseOutQuad, .delay = seconds},
                       [&icon](float scale) { icon.SetLocalScale(scale); });
}

// Turns the icon once, so it has to be called again as the kart or the camera moves. Without a
// camera the icon keeps its direction.
void FaceRaceCamera(Transform& icon) {
    if (const RaceCamera* camera = RaceCamera::Instance()) icon.LookAt(camera->Pose().Position());
}

// One tween drives both the fill and the colour, which keeps them in step. The image is held by
// reference and must outlast the tween.
void RunClock(Component& host, Image& fill, float seconds) {
    Tweens::TweenFloat(host, 1, 0, {.duration = seconds}, [&fill](float left) {
        fill.SetFillAmount(left);
        fill.SetColor(ClockColor(left));
    });
}

}  // namespace ZurazUdez
