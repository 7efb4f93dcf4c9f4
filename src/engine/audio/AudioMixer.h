// Keeps every playing source in step with the frames and, when there is a device, tells it what is to be heard.
// A run is silent until it is given one: Shared<AudioMixer>().SetDevice(AudioDevice::OpenSpeakers()).
#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Shared.h"

namespace Engine {

class AudioListener;
class AudioSource;

class AudioMixer : public FrameSystem {
public:
    void SetDevice(std::unique_ptr<AudioDevice> newDevice) { device = std::move(newDevice); }

    void EndFrame() override;

private:
    friend class AudioListener;
    friend class AudioSource;

    // Takes the source in until it falls silent, and gives the id of its new sound.
    uint64_t Admit(AudioSource& source);
    void AddVoices(const AudioSource& source);

    std::unique_ptr<AudioDevice> device;
    std::vector<Ref<AudioSource>> sources;
    std::vector<Ref<AudioListener>> listeners;
    std::vector<AudioDevice::Voice> voices;
    uint64_t lastId = 0;
};

}  // namespace Engine
