// Plays a fanfare in place of the menu's music while the popup of an unlocked cup shows.
#include "framework/audio/AudioManager.h"

namespace ZurazUdez {

class CupUnlockedView : public Component {
public:
    static void Describe(Schema<CupUnlockedView>& schema) {
        schema.Required("festejoClip", &CupUnlockedView::festejoClip);
    }

private:
    void OnEnable() override {
        AudioManager::Instance()->StopMusic();
        AudioManager::Instance()->Play2DClip(festejoClip);
    }

    void OnDisable() override {
        if (AudioManager* audio = AudioManager::Existing()) audio->PlayMusicTrack(MusicTracks::Events, true);
    }

    std::shared_ptr<AudioClip> festejoClip;
};

const Registered<CupUnlockedView> registered;

}  // namespace ZurazUdez
