// Two components that content places and no code refers to.
#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"

namespace Framework::inline Utils {

// Keeps its object across scene loads.
class DontDestroy : public Component {
    void OnCreate() override { Object().KeepAcrossScenes(); }
};

class AppSettingsManager : public Component {
    void OnCreate() override { Application::SetTargetFrameRate(Time::kFramesPerSecond); }
};

const Registered<DontDestroy, AppSettingsManager> registered;

}  // namespace Framework::inline Utils
