// Plays its object's audio source each time that the pooled object is spawned.
#include "engine/audio/AudioSource.h"
#include "framework/general/OptimizedGameObject.h"
#include "framework/pooling/PoolManaged.h"

namespace Framework::inline Pooling {

class PlayAudioOnSpawn : public OptimizedGameObject {
    void OnCreate() override {
        CachedPoolManaged()->OnSpawn.Add(this, [this] { CachedAudioSource()->Play(); });
    }
};

const Registered<PlayAudioOnSpawn> registered;

}  // namespace Framework::inline Pooling
