// Gives the panel on this object a sound when it begins to show, and another when it begins to hide.
#include "framework/audio/AudioSourceExtensions.h"
#include "framework/audio/Volumes.h"
#include "framework/ui/PanelBase.h"

namespace ZurazUdez {

class PanelSound : public OptimizedGameObject {
public:
    // Before the panel, which may switch the object off when it is created.
    static constexpr int kOrder = PanelBase::kOrder - 1;

    static void Describe(Schema<PanelSound>& schema) {
        schema.Field("showSFX", &PanelSound::showSFX)
            .Field("hideSFX", &PanelSound::hideSFX)
            .Field("showSFXDelay", &PanelSound::showSFXDelay)
            .Field("hideSFXDelay", &PanelSound::hideSFXDelay);
    }

    void PlayShowSFX() { Play(showSFX, showSFXDelay); }
    void PlayHideSFX() { Play(hideSFX, hideSFXDelay); }

private:
    void OnCreate() override {
        auto& panel = RequireComponent<PanelBase>();
        panel.OnBeginShow.Add(this, &PanelSound::PlayShowSFX);
        panel.OnBeginHide.Add(this, &PanelSound::PlayHideSFX);
    }

    void Play(const std::shared_ptr<AudioClip>& clip, float delay) {
        AudioSourceExtensions::PlayDelayed(*CachedAudioSource(), clip, delay, SfxVolume(), 1);
    }

    std::shared_ptr<AudioClip> showSFX, hideSFX;
    float showSFXDelay = 0, hideSFXDelay = 0;
};

const Registered<PanelSound> registered;

}  // namespace ZurazUdez
