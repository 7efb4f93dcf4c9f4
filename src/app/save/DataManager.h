// The one save in memory, and its file. Change LocalData() in place, then call ServerManager::SaveGame().
// The component itself exists only to hear when the game quits, and loses or regains the focus.
#pragma once

#include <filesystem>

#include "app/save/SaveGame.h"
#include "engine/Vocabulary.h"
#include "engine/scene/Component.h"
#include "race/track/TrackIds.h"

namespace ZurazUdez {

class DataManager : public Component {
public:
    static constexpr std::string_view kFileName = "gamesave.pimbo";

    // Loaded on first use. The reference holds for the whole run, but each load puts new records into it: to keep one
    // beyond this frame, copy its shared_ptr.
    static SaveGame& LocalData();
    static void SetLocalData(SaveGame save);

    // Both replace the save in memory by the file's, or by a new player's when there is no file. A file that cannot be
    // decoded is set aside. After a failed write the save in memory is the newer one, and stays.
    static SaveGame& LoadData();
    static void Load() { LoadData(); }

    // Writes the file, and does not upload it. A failure is logged and leaves the old file.
    static bool SaveLocal();
    static void NewGame();
    // Removes the save file and the ghost files.
    static void DeleteGame();
    static bool CheckIfFileExists();
    // Replaces the save; the next upload then restarts the game.
    static void OverrideData(SaveGame save);
    // Makes these bytes the save. False, and nothing changes, unless they decode and can be written.
    static bool Install(std::string_view bytes);

    static std::filesystem::path SaveFile();
    static std::filesystem::path GhostFile(ETracks track, ETrackVariation variation);

    // Set by each completed write and by OverrideData; the uploads clear them.
    static bool& HasSavedLocal();
    static bool& HasOverridenData();

private:
    void OnQuit() override;
    void OnFocus(bool hasFocus) override;
};

}  // namespace ZurazUdez
