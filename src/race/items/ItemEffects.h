// The small shows that several items share.
#pragma once

#include "engine/scene/Component.h"
#include "framework/pooling/PoolManaged.h"

namespace Engine {
class Image;
}

namespace ZurazUdez {

// From its pool, placed relative to the parent. Nothing without a template, or while the scene is torn down.
void SpawnEffect(PoolManaged* prefab, Vec3 position, SceneObject* parent = nullptr, SceneObject* spawner = nullptr);
// Where one item stops another.
void SpawnClash(Vec3 position);
// Where a missile ends.
void SpawnFireworksHit(Vec3 position);

// Of every particle system on and below the object.
void SetEmitting(SceneObject& object, bool emitting);

// Shows the object, and lets it bounce up from nothing.
void BounceIn(Component& host, SceneObject& object);

// The icon over a kart while a timed item lasts: it springs up, and shrinks away after that many seconds.
inline constexpr float kIconFadeSeconds = 0.25f;
void FloatIcon(Component& host, Transform& icon, float seconds);
void FaceRaceCamera(Transform& icon);
// Empties the dial in that time, from green through yellow to red.
void RunClock(Component& host, Image& fill, float seconds);

}  // namespace ZurazUdez
