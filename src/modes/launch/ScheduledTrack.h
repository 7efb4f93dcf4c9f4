// One layout of a track, as the backend schedules them for the championship and the arcade.
#pragma once

#include <optional>

#include "engine/core/Json.h"
#include "modes/launch/RaceLoader.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace ZurazUdez {

struct ScheduledTrack {
    // From the backend's name and its layout number, which counts from 1. Nothing unless the game has that layout.
    static std::optional<ScheduledTrack> Read(const Json& name, const Json& number);

    std::string Scene() const;
    // Its picture and its name.
    void ShowIn(Image& picture, Text& name) const;
    // Starts a plain race on it.
    void Race(QuickMode route, std::string_view cupID, int trackIndex) const;

    ETracks track = ETracks::Zivovivavev;
    ETrackVariation variation = ETrackVariation::Original;
};

}  // namespace ZurazUdez
