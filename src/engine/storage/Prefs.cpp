/*
 * Prefs() hands out the Preferences that a frame system holds, and that system saves them whenever
 * the frame number divides evenly by half the frame rate.
 */
#include "engine/storage/Prefs.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

struct KeptPreferences : FrameSystem {
    static constexpr int kFramesBetweenWrites = Time::kFramesPerSecond / 2;

    void EndFrame() override {
        if (Time::Frame() % kFramesBetweenWrites == 0) preferences.Save();
    }

    Preferences preferences{DataFolder() / "preferences.json"};
};

}  // namespace

Preferences& Prefs() {
    return Shared<KeptPreferences>().preferences;
}

}  // namespace Engine
