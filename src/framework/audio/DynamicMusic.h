// A piece of music in segments, which DynamicMusicPlayer chains on the beat.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Schema.h"

namespace Framework::inline Audio {

struct DynamicMusic {
    // Times are in beats.
    struct Segment {
        static void Describe(Schema<Segment>& schema);

        std::shared_ptr<AudioClip> audioClip;
        int startBeat = 0;
        int length = 4;
        float fadeLength = 1;
    };

    static void Describe(Schema<DynamicMusic>& schema);

    float SecondsOf(float beats) const { return beats * 60 / bpm; }

    float bpm = 120;
    std::vector<Segment> segments;
};

}  // namespace Framework::inline Audio
