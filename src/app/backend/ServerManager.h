// The backend's client, which lasts for the whole run: it holds the address and the token, saves and uploads the
// game, deletes the account and receives links. Everybody's requests go through it:
//
//     const BackendAnswer answer = co_await ServerManager::Post("api/get-wsc-data", {{"wsc_id", id}}, Auth::Token);
//     if (!answer.Ok()) Log::Warning("No rank: {}", answer.error);
#pragma once

#include "app/backend/BackendAnswer.h"
#include "engine/Vocabulary.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "services/Future.h"

namespace ZurazUdez {

enum class Auth { None, Token };

class ServerManager : public Component {
public:
    static constexpr int kOrder = -100;

    static void Describe(Schema<ServerManager>& schema);

    // The launcher's; where the game did not start there, one is made.
    static ServerManager& Instance();

    // The one call that saves: it writes the file at once, and uploads it soon after.
    static void SaveGame();

    // While one lives, the saves that are asked for wait, and are made as one write when the last of them ends. What
    // is paid and what it pays for are saved together so: a game closed between them keeps neither, or both.
    class SavedTogether {
    public:
        SavedTogether() { ++held; }
        ~SavedTogether();
        SavedTogether(const SavedTogether&) = delete;
        SavedTogether& operator=(const SavedTogether&) = delete;

    private:
        friend ServerManager;
        static inline int held = 0;
        static inline bool isDue = false;
    };

    // The path is appended to the base address as it stands. Nothing is retried.
    static Services::Future<BackendAnswer> Get(std::string_view path, Auth auth = Auth::None);
    static Services::Future<BackendAnswer> Post(std::string_view path, const Services::FormFields& form,
                                                Auth auth = Auth::None);
    // With any value of the "Authorization" header.
    static Services::Future<BackendAnswer> Send(Services::HttpRequest request, std::string authorization);
    // The backend's UTC date; this device's when the backend does not give one.
    static Services::Future<DateTime> ServerDate(std::string_view path);

    // Deletes the account here and on the backend, and restarts the game.
    void DeleteUserData();
    // Goes back to the launcher with the save file as it is now, whatever the screens that are still open want to save.
    void RestartFromFile();
    // Start it on this component, so that it outlasts the race. The points are those of the series' race `raced`, of
    // `trackCount`; once they are taken, the series stands at the race after it.
    Routine SendArcadePoints(int pts, std::string arcadeID, int raced, int trackCount);

    void OnDeepLinkActivated(const std::string& link);
    void OnDynamicLink(const std::string& link);

    void SendData() { StartRoutine(SaveSocialData()); }
    Routine SaveSocialData();
    void ChangeAvatarName(const std::string& name);
    Services::Future<DateTime> RetrieveServerDate() { return ServerDate(getServerDateURL); }
    // The backend keeps no ghosts.
    void SendGhostData() {}
    void LoadMyGhostData() {}
    void GetGhostData() {}

    // Ends with a slash. Unless it is authored, it is the one that the game was started with.
    std::string url;
    std::string authToken = "Bearer ";
    std::string deeplinkURL;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Routine Upload();
    Routine DeleteAccount();
    Routine LoadLauncher();
    void SuspendSaving();

    std::string saveDataURL = "api/save-data";
    std::string loadDataURL = "api/get-save-data";
    std::string saveSocialDataURL = "api/save-social-data";
    std::string loadSocialDateURL = "api/get-social-data";
    std::string setArcadeScoreURL = "api/save-arcade-data";
    std::string deleteDataURL = "api/delete-player-data";
    std::string getServerDateURL = "api/cms/server-date";
    int timeOut = 0;

    // Each completed write lets one of them go.
    int waitingUploads = 0;
    bool isSavingSuspended = false;
};

}  // namespace ZurazUdez
