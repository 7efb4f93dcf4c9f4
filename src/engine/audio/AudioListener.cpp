/*
 * Keeps the mixer's listeners in the order they were enabled, as the mixer hears through the last
 * one.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioMixer.h"

namespace Engine {

const Registered<AudioListener> registered;

void AudioListener::OnEnable() {
    Shared<AudioMixer>().listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Shared<AudioMixer>().listeners, this);
}

}  // namespace Engine
