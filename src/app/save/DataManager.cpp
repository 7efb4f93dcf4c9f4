#include "app/save/DataManager.h"

#include "app/save/SaveFormat.h"
#include "engine/core/Files.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/nrbf/Graph.h"

namespace ZurazUdez {
namespace {

const Registered<DataManager> registered;

struct HeldSave : FrameSystem {
    void EndFrame() override { replaced.clear(); }

    std::optional<SaveGame> save;
    // Kept to the frame's end, for the caller that was looking into a record when something it called reloaded.
    std::vector<SaveGame> replaced;
    bool isNewerThanFile = false;
    // A damaged file that could not be set aside, and must not be written over.
    bool fileIsDamaged = false;
    bool hasSavedLocal = false;
    bool hasOverridenData = false;
};

HeldSave& Held() {
    return Shared<HeldSave>();
}

std::optional<SaveGame> TryDecode(std::string_view bytes) {
    try {
        return DecodeSave(bytes);
    } catch (const Nrbf::FormatError& error) {
        Log::Warning("The save cannot be decoded: {}", error.what());
    } catch (const std::exception&) {
        Log::Warning("The save cannot be decoded: one of its dictionaries is malformed");
    }
    return std::nullopt;
}

std::optional<SaveGame> ReadSaveFile() {
    const std::filesystem::path file = DataManager::SaveFile();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    const bool fits = std::filesystem::file_size(file, error) <= Nrbf::kMaxBytes;
    std::optional<SaveGame> save = TryDecode(fits ? ReadFile(file).value_or("") : "");
    Held().fileIsDamaged = !save && !SetFileAside(file);
    if (save) save->fileFound = true;
    return save;
}

bool WriteSaveFile(std::string_view bytes) {
    if (Held().fileIsDamaged && !SetFileAside(DataManager::SaveFile())) return false;
    Held().fileIsDamaged = false;
    return WriteFileAtomically(DataManager::SaveFile(), bytes);
}

bool WriteHeldSave() {
    // A reward's mark in the preferences must never come after the reward: a crash between the two would lose it.
    if (!Prefs().Save()) {
        Log::Warning("The save waits until the preferences can be written");
        Held().isNewerThanFile = true;
        return false;
    }
    SaveGame& save = DataManager::LocalData();
    save.SerializeDictionaries();
    const bool written = WriteSaveFile(EncodeSave(save));
    Held().isNewerThanFile = !written;
    return written;
}

}  // namespace

SaveGame& DataManager::LocalData() {
    return Held().save ? *Held().save : LoadData();
}

void DataManager::SetLocalData(SaveGame save) {
    if (Held().save) Held().replaced.push_back(std::move(*Held().save));
    Held().save = std::move(save);
}

SaveGame& DataManager::LoadData() {
    if (!Held().isNewerThanFile) {
        std::optional<SaveGame> stored = ReadSaveFile();
        SetLocalData(stored ? std::move(*stored) : SaveGame());
    }
    return *Held().save;
}

bool DataManager::SaveLocal() {
    return HasSavedLocal() = WriteHeldSave();
}

void DataManager::NewGame() {
    LocalData();  // Sets a damaged file aside before it is written over.
    SetLocalData({});
    WriteHeldSave();
}

void DataManager::DeleteGame() {
    std::error_code error;
    std::filesystem::remove(SaveFile(), error);
    if (error) Log::Error("Could not delete the save: {}", error.message());
    Held().isNewerThanFile = Held().fileIsDamaged = false;
    for (const ETracks track : EnumValues<ETracks>()) {
        for (const ETrackVariation variation : EnumValues<ETrackVariation>()) {
            std::filesystem::remove(GhostFile(track, variation), error);
        }
    }
}

bool DataManager::CheckIfFileExists() {
    LocalData();  // Sets a damaged file aside, which then counts as none.
    std::error_code error;
    return !Held().fileIsDamaged && std::filesystem::exists(SaveFile(), error);
}

void DataManager::OverrideData(SaveGame save) {
    HasOverridenData() = true;
    save.DeserializeDictionaries();
    SetLocalData(std::move(save));
    SaveLocal();
}

bool DataManager::Install(std::string_view bytes) {
    std::optional<SaveGame> save = TryDecode(bytes);
    if (!save || !WriteSaveFile(bytes)) return false;
    Held().isNewerThanFile = false;
    SetLocalData(std::move(*save));
    return true;
}

std::filesystem::path DataManager::SaveFile() {
    return DataFolder() / kFileName;
}

std::filesystem::path DataManager::GhostFile(ETracks track, ETrackVariation variation) {
    return DataFolder() / fmt::format("{}_{}.ghst", EnumName(track), EnumName(variation));
}

bool& DataManager::HasSavedLocal() {
    return Held().hasSavedLocal;
}

bool& DataManager::HasOverridenData() {
    return Held().hasOverridenData;
}

// With no file the player has not passed the age gate, or has deleted the account: a write would undo either.
void DataManager::OnQuit() {
    if (CheckIfFileExists() || Held().isNewerThanFile) SaveLocal();
}

// The mission counters live in memory between saves, and would not outlast the reload without the write.
void DataManager::OnFocus(bool hasFocus) {
    if (hasFocus) {
        Load();
    } else {
        OnQuit();
    }
}

}  // namespace ZurazUdez
