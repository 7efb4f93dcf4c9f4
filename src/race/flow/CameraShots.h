// The moves of the race camera before the start and after the finish.
#pragma once

#include "engine/scene/Component.h"

namespace ZurazUdez {

// Three fly-bys, at the quarters of the lap. A tap cuts each short.
Routine ShowTrack(Ref<SceneObject> target);
// Swings round from far ahead of the kart, and ends as the chase camera.
Routine ShowPlayerKart(Ref<Transform> kart, float duration);
// Swings round from behind the kart to face its driver.
Routine ShowFinish();

}  // namespace ZurazUdez
