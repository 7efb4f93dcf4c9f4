/*
 * Declares how a piece of music and its segments are loaded, and rejects a piece that could not be
 * played.
 */
#include "framework/audio/DynamicMusic.h"

#include "engine/scene/Component.h"

namespace Framework::inline Audio {

const Registered<DynamicMusic> registered;

void DynamicMusic::Segment::Describe(Schema<Segment>& schema) {
    schema.Required("audioClip", &Segment::audioClip).Field("startBeat", &Segment::startBeat);
    schema.Field("length", &Segment::length).Field("fadeLength", &Segment::fadeLength);
}

void DynamicMusic::Describe(Schema<DynamicMusic>& schema) {
    schema.Field("bpm", &DynamicMusic::bpm).Required("segments", &DynamicMusic::segments);
    // SecondsOf divides by the tempo, and playback begins at segment 0, so both must be there. At
    // 120 bpm, 4 beats last 2 seconds.
    schema.AfterLoad([](const DynamicMusic& music) {
        if (music.bpm <= 0 || music.segments.empty()) throw ContentError("music needs a tempo and a segment");
    });
}

}  // namespace Framework::inline Audio
