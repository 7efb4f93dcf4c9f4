/*
 * Gets the game into a backend account and stores the outcome. EnterAccount tries the ids from
 * KnownPlayerIds in turn and falls back to registration; both ways end in Adopt, which puts the
 * token in ServerManager and the id in the save and the preferences. The account data changes once
 * an answer has granted a token, so a failed attempt leaves it as it was.
 */
#include "app/account/Access.h"

#include "app/PreferenceKeys.h"
#include "app/backend/ServerManager.h"
#include "app/save/DataManager.h"
#include "engine/storage/Prefs.h"
#include "services/LaunchSettings.h"

namespace ZurazUdez {
namespace {

// In place of a player id, this asks for a new account.
constexpr const char* kNewPlayer = "User";

std::string RememberedIdKey() {
    return "PlayerID@" + (Services::Launch().backendIsBuiltIn ? "built-in" : ServerManager::Instance().url);
}

// An empty id in the save gives an empty list even when an id is remembered, so such a save
// registers anew. With "A" saved and "B" remembered the order is A, then B; if both are "A", it is
// tried once.
std::vector<std::string> KnownPlayerIds() {
    const std::string& saved = DataManager::LocalData().playerID;
    if (saved.empty()) return {};
    const std::string remembered = Prefs().GetString(RememberedIdKey());
    if (remembered.empty() || remembered == saved) return {saved};
    return {saved, remembered};
}

Services::Future<BackendAnswer> RequestAccess(const std::string& accessPath, const std::string& playerId) {
    return ServerManager::Post(accessPath, {{"player_id", playerId}});
}

void Adopt(const std::string& playerId, const std::string& authorization) {
    ServerManager::Instance().authToken = authorization;
    RememberPlayerId(playerId);
    // std::exchange returns the former id, so the game is saved here just when the id has changed.
    if (std::exchange(DataManager::LocalData().playerID, playerId) != playerId) ServerManager::SaveGame();
}

bool FinishLogin(const std::string& playerId, const BackendAnswer& answer) {
    const std::optional<std::string> authorization = GrantedAuthorization(answer);
    if (!authorization) {
        Log::Warning("Error login player. {}", answer.error);
        return false;
    }
    Adopt(playerId, *authorization);
    return true;
}

bool FinishRegistration(const BackendAnswer& answer) {
    const std::optional<std::string> authorization = GrantedAuthorization(answer);
    const std::string playerId = answer.TextAt({"data", "user", "player_id"});
    if (!answer.Succeeded() || !authorization || playerId.empty()) {
        const bool wasRefused = answer.Message() == "Error al procesar la información";
        Log::Warning("Error registering player. {}", wasRefused ? "The server refused." : answer.error);
        return false;
    }
    // The new account has no name and no linked sign-in, whatever an earlier one had.
    SaveGame& save = DataManager::LocalData();
    // These resets come before Adopt, so that its SaveGame call covers them together with the new
    // id.
    save.usernameChanges = 0;
    save.usernameAssigned = false;
    save.facebookAuthToken = save.facebookExternalID = save.appleAuthToken = "";
    Prefs().SetInt(PreferenceKeys::kShouldChangeUsername, 1);
    Adopt(playerId, *authorization);
    return true;
}

}  // namespace

std::optional<std::string> GrantedAuthorization(const BackendAnswer& answer) {
    const std::string token = answer.TextAt({"data", "access_token"});
    if (!answer.Ok() || token.empty()) return std::nullopt;
    return "Bearer " + token;
}

void RememberPlayerId(const std::string& playerId) {
    Prefs().SetString(RememberedIdKey(), playerId);
    Prefs().Save();
}

// The result is written after the awaits, so the caller must keep `succeeded` alive until the
// routine ends.
Routine EnterAccount(std::string accessPath, bool& succeeded) {
    for (const std::string& playerId : KnownPlayerIds()) {
        const BackendAnswer answer = co_await RequestAccess(accessPath, playerId);
        // Not found is the one answer that moves on to the next id. Any other failure ends the
        // attempt, so an outage does not give a known player a new account.
        if (answer.IsNotFound()) continue;
        succeeded = FinishLogin(playerId, answer);
        co_return;
    }
    succeeded = FinishRegistration(co_await RequestAccess(accessPath, kNewPlayer));
}

}  // namespace ZurazUdez
