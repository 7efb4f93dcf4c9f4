// Takes the roster's pictures ahead of time, so that no screen waits for them. Where it cannot draw it bakes nothing,
// and the game takes each picture when it is first shown.
#include "collection/avatar/AvatarSkin.h"
#include "engine/core/Files.h"
#include "engine/platform/Window.h"
#include "engine/scene/Runtime.h"
#include "race/data/TeamComponents.h"
#include "race/kart/effects/DriftParticlesData.h"

using namespace ZurazUdez;

namespace {

// May hold nulls and the same sprite more than once; main copes with both.
std::vector<std::shared_ptr<const Sprite>> RosterSprites() {
    std::vector<std::shared_ptr<const Sprite>> sprites;
    for (const CardType kind : EnumValues<CardType>()) {
        for (const auto& entry : TeamComponents::Instance()->OfKind(kind)) {
            sprites.insert(sprites.end(), {entry->card, entry->teamIcon, entry->characterIcon, entry->powerupIcon});
        }
    }
    for (const auto& feature : AvatarSkin::Default()->features) {
        for (const Feature& item : feature->items) sprites.insert(sprites.end(), {item.icon, item.iconMask});
    }
    for (const auto& drift : DriftParticlesData::Instance()->allDrifts) sprites.push_back(drift.storeThumbnail);
    return sprites;
}

}  // namespace

int main() try {
    // Declared before the runtime so that it is destroyed after it, once nothing uses the folder
    // any more.
    const TemporaryFolder dataFolder;
    const Runtime runtime(dataFolder.Path());
    for (const auto& sprite : RosterSprites()) {
        if (!sprite || sprite->bakedFile.empty()) continue;
        const std::filesystem::path file = BakedFolder() / sprite->bakedFile;
        std::filesystem::create_directories(file.parent_path());
        // A picture already on disk is kept, so a repeated sprite costs nothing and a second run
        // draws just what is absent. To renew a picture, delete its file first. A failed save does
        // not stop the others.
        if (!exists(file) && !sprite->texture->Pixels().SavePng(file))
            Log::Error("{} cannot be written", file.native());
    }
    return Log::ErrorCount() == 0 ? 0 : 1;
} catch (const DisplayError& error) {
    // Main runs off its end here, which means exit code 0: having no display counts as success,
    // unlike the failures below.
    Log::Warning("No pictures are baked: {}", error.what());
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return 1;
}
