// Conversions to and from the collision library's types. Only the sources of this folder include this.
#pragma once

#include <LinearMath/btVector3.h>

#include "engine/math/Vector.h"

namespace Engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

}  // namespace Engine
