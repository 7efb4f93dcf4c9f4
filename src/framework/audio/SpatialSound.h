// A pooled sound: it plays a clip once and gives itself back, or loops until it is stopped.
#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/pooling/PoolManaged.h"

namespace Framework::inline Audio {

class SpatialSound : public PoolManaged {
public:
    void PlayAndDespawn(std::shared_ptr<AudioClip> clip, bool is3D);
    void PlayLoop(std::shared_ptr<AudioClip> clip, bool is3D);
    void StopAndDespawn();

    void OnCreate() override;

    Ref<AudioSource> audioSrc;

private:
    void Play(std::shared_ptr<AudioClip> clip, bool is3D, bool loop);
    Routine DespawnWhenSilent();
};

}  // namespace Framework::inline Audio
