// Storable copies of a position and a rotation, as ghost files hold them.
#pragma once

#include "engine/math/Rotation.h"

namespace Engine::Nrbf {
// Declared here without its definition, which is enough for the references below and spares users
// of this header the storage code.
template <class Record>
class Layout;
}

namespace Framework {

struct SerializableVector3 {
    float x = 0, y = 0, z = 0;

    SerializableVector3() = default;
    // Converting to the stored form is implicit, while converting back has to be written out.
    SerializableVector3(Engine::Vec3 vector) : x(vector.x), y(vector.y), z(vector.z) {}
    explicit operator Engine::Vec3() const { return {x, y, z}; }
};

struct SerializableQuaternion {
    // A default rotation is all zeros, which is not the identity, where w is 1.
    float w = 0, x = 0, y = 0, z = 0;

    SerializableQuaternion() = default;
    SerializableQuaternion(Engine::Quat rotation) : w(rotation.w), x(rotation.x), y(rotation.y), z(rotation.z) {}
    explicit operator Engine::Quat() const { return {w, x, y, z}; }
};

void DescribeStored(Engine::Nrbf::Layout<SerializableVector3>& layout);
void DescribeStored(Engine::Nrbf::Layout<SerializableQuaternion>& layout);

}  // namespace Framework
