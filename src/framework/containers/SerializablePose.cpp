/*
 * Declares the stored form of both records, pairing each stored name with a member. Changing a
 * string changes the stored form, while renaming a C++ member does not.
 */
#include "framework/containers/SerializablePose.h"

#include "engine/storage/nrbf/Records.h"

namespace Framework {

void DescribeStored(Engine::Nrbf::Layout<SerializableVector3>& layout) {
    using R = SerializableVector3;
    layout.Named("SerializableVector3").Field("x", &R::x).Field("y", &R::y).Field("z", &R::z);
}

void DescribeStored(Engine::Nrbf::Layout<SerializableQuaternion>& layout) {
    using R = SerializableQuaternion;
    layout.Named("SerializableQuaternion").Field("w", &R::w).Field("x", &R::x).Field("y", &R::y).Field("z", &R::z);
}

}  // namespace Framework
