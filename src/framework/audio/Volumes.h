// The two volumes that the player sets, 0..1, as they stand in the preferences.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/storage/Prefs.h"

namespace Framework::inline Audio {

inline constexpr std::string_view kMusicVolumeKey = "musicVol";
inline constexpr std::string_view kSfxVolumeKey = "sfxVol";

inline float MusicVolume() {
    return Prefs().GetFloat(kMusicVolumeKey, 1);
}

inline float SfxVolume() {
    return Prefs().GetFloat(kSfxVolumeKey, 1);
}

}  // namespace Framework::inline Audio
