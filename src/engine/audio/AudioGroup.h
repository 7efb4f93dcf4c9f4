// A data asset that sources are routed through, so that they can be turned up or down together.
#pragma once

#include "engine/content/Schema.h"

namespace Engine {

struct AudioGroup {
    static void Describe(Schema<AudioGroup>& schema) { schema.Field("volume", &AudioGroup::volume); }

    float volume = 1;
};

}  // namespace Engine
