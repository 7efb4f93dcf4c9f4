// Plays a clip, over whatever its source is playing, when an animation event or a button calls Play.
#pragma once

#include "engine/audio/AudioSource.h"

namespace Framework::inline Audio {

class PlaySoundAnimation : public Component {
public:
    static void Describe(Schema<PlaySoundAnimation>& schema);

    void Play();

    std::shared_ptr<AudioClip> clip;
    // The object's own when left empty.
    Ref<AudioSource> src;
};

}  // namespace Framework::inline Audio
