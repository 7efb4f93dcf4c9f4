/*
 * Finds a baked sound by name and reads its wave information, throwing ContentError when that
 * cannot be read or counts no frames, so a loaded clip has a length above zero.
 */
#include "engine/audio/AudioClip.h"

#include "engine/content/FileIndex.h"
#include "engine/core/Files.h"
#include "engine/scene/Shared.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::LoadAsset(std::string_view name) {
    const std::string& path = Shared<FileIndex>().Require(name, kExtension);
    const std::filesystem::path file = BakedFolder() / path;
    const auto info = ReadWaveInfo(file);
    if (!info || info->frames == 0) throw ContentError(path + " is no baked sound");
    return std::make_shared<AudioClip>(AudioClip{file, *info});
}

}  // namespace Engine
