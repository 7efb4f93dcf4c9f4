/*
 * Condenses a save into the few values that a profile shows, and writes them as JSON for the
 * backend.
 */
#include "app/backend/SocialData.h"

namespace ZurazUdez {

// The save must have its levelData and equippedTeam, which are read without a test; a missing
// inventory gives the default skin. Cups are counted by the entries in cupsProgress.
SocialData SocialData::Of(const SaveGame& save) {
    return {.displayName = save.displayName,
            .level = save.levelData->playerLevel,
            .levelProgress = save.levelData->LevelProgress(),
            .cupsCompleted = static_cast<int>(save.levelData->cupsProgress.size()),
            .goldBarrels = save.levelData->GoldBarrels(),
            .itemsBought = save.customizablesBought,
            .equippedTeam = *save.equippedTeam,
            .avatarSkin = save.inventory ? save.inventory->avatarSkin : std::string(kDefaultAvatarSkin)};
}

std::string SocialData::ToJson() const {
    const Engine::Json team = {
        {"characterID", equippedTeam.characterID}, {"kartID", equippedTeam.kartID}, {"tiresID", equippedTeam.tiresID}};
    const Engine::Json summary = {{"displayName", displayName},     {"level", level},
                                  {"levelProgress", levelProgress}, {"cupsCompleted", cupsCompleted},
                                  {"goldBarrels", goldBarrels},     {"itemsBought", itemsBought},
                                  {"equippedTeam", team},           {"avatarSkin", avatarSkin}};
    // Compact, on one line. The `replace` handler puts a replacement character where a name holds
    // invalid UTF-8; the default handler would throw.
    return summary.dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
}

}  // namespace ZurazUdez
