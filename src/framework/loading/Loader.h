// Changes scenes behind a fade and a progress bar: the camera fades out, the small scene "Loader" takes over, and its
// LoadingPanel loads the scene that was asked for.
#pragma once

#include "engine/ui/controls/Slider.h"
#include "framework/general/SDInterpolator.h"
#include "framework/ui/PanelBase.h"

namespace Framework::inline Utils {

namespace Loader {

// The host must last through the fade.
void LoadScene(std::string name, Component& host);

}  // namespace Loader

class LoadingPanel : public PanelBase {
public:
    static constexpr float LOAD_READY_PERCENTAGE = 0.9f;

    static void Describe(Schema<LoadingPanel>& schema);

    void LoadLevel(std::string levelToLoad);

    Ref<Slider> progressSlider;

private:
    void OnStart() override;
    void OnUpdate() override { progressSlider->SetValue(progressInterpolator.Value()); }
    Routine Load(std::string levelToLoad);

    FloatSDInterpolator progressInterpolator{0.25f};
};

}  // namespace Framework::inline Utils
