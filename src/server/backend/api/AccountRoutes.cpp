// Registering and logging in, identities and names, the save file, and deleting it all.
#include <fmt/chrono.h>
#include <fmt/format.h>

#include "server/backend/UserName.h"
#include "server/backend/api/Route.h"
#include "server/backend/store/Saves.h"

namespace Server {
namespace {

// Sent as the player_id, this asks for a new account; other values are looked up as the id of an
// existing one.
constexpr std::string_view kNewPlayer = "User";
// The game knows a taken name by this very text.
constexpr std::string_view kNameTaken = "Nombre de usuario previamente registrado";
// Each name is both the form field to read and the provider handed to Accounts::Link. UpdateUser
// tries them in this order, so "fb_id" wins when both are filled.
constexpr std::string_view kIdentityFields[]{"fb_id", "apple_id"};
constexpr size_t kMaxSocialSummaryBytes = 4096;

Response TooManyRequests() {
    return Failure(Status::TooManyRequests, "Too many attempts");
}

Response Access(const Call& call) {
    const std::string_view id = call.request.Field("player_id");
    if (id.empty()) return Failure(Status::BadRequest, "No player id");
    const bool isNew = id == kNewPlayer;
    // New accounts and look-ups have separate allowances for each peer, so using up one leaves the
    // other. The check comes before any work on the database, but after the test for an empty id,
    // which costs no attempt.
    if (!(isNew ? call.limits.registrations : call.limits.lookUps).Allow(call.request.peer)) return TooManyRequests();
    const auto player = isNew ? Accounts::Register(call.database) : Accounts::FindById(call.database, id);
    if (!player) return Failure(Status::NotFound, "No such player");
    // Both paths end here, so a newly registered player is logged in by the same answer that tells
    // the game its id.
    return Success(
        {{"access_token", Accounts::IssueToken(call.database, *player)}, {"user", {{"player_id", player->id}}}});
}

Response RetrieveUser(const Call& call) {
    if (!call.limits.lookUps.Allow(call.request.peer)) return TooManyRequests();
    const auto player = Accounts::FindByIdentity(call.database, call.request.Field("user_id"));
    if (!player) return Failure(Status::NotFound, "No account is linked to this identity");
    return Success({{"player_id", player->id}});
}

// The game takes every 200 but the one for a taken name as acceptance, so other refusals must be errors.
Response Rename(const Call& call, std::string_view entry) {
    // The name goes on in lower case, so "Zip" and "ZIP" both reach the database as "zip" and
    // compete for the same name.
    const auto name = AcceptUserName(entry, call.catalogue.bannedWords);
    if (!name) return Failure(Status::BadRequest, "This name is not allowed");
    return Accounts::Rename(call.database, call.player, *name) ? Success() : Failure(Status::Ok, kNameTaken);
}

Response Link(const Call& call, std::string_view provider, std::string_view identity) {
    // The answer shows whether an identity already belongs to someone, so this draws on the same
    // allowance as RetrieveUser.
    if (!call.limits.lookUps.Allow(call.request.peer)) return TooManyRequests();
    if (Accounts::Link(call.database, call.player, provider, identity)) return Success();
    return Failure(Status::Conflict, "This identity is linked to another account");
}

Response UpdateUser(const Call& call) {
    // One call changes one thing. With a username present the identity fields are not looked at,
    // so a request with both only renames.
    if (const auto name = call.request.Field("username"); !name.empty()) return Rename(call, name);
    for (const std::string_view field : kIdentityFields) {
        if (const auto identity = call.request.Field(field); !identity.empty()) return Link(call, field, identity);
    }
    return Failure(Status::BadRequest, "Nothing to update");
}

Response UploadSave(const Call& call) {
    const std::string_view file = call.request.Field("file");
    // Refused before Store is called, so an empty upload does not touch a save that is already
    // there.
    if (file.empty()) return Failure(Status::BadRequest, "No file");
    Saves::Store(call.database, call.player, file);
    return Success();
}

// UTC, to the microsecond: two stores within a second of each other are still told apart.
std::string DateTimeText(int64_t microseconds) {
    // Splits the time into whole seconds and a rest from 0 to 999999. The rest is padded to six
    // digits: 1000042 is 1 second and 42 microseconds, and ends in "01.000042Z".
    const std::chrono::sys_time<std::chrono::microseconds> moment{std::chrono::microseconds(microseconds)};
    const auto seconds = std::chrono::floor<std::chrono::seconds>(moment);
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:06}Z", seconds, (moment - seconds).count());
}

// A game that does not know "stored_at" reads only "url". Saves stored before the time was kept have none.
Response AddressOfSave(const Call& call) {
    const auto key = Saves::IssueDownloadKey(call.database, call.player);
    if (!key) return Failure(Status::NotFound, "No save has been uploaded");
    Engine::Json address{{"url", fmt::format("{}saves/{}", call.baseUrl, key->key)}};
    if (key->stored > 0) address["stored_at"] = DateTimeText(key->stored);
    return Success(std::move(address));
}

Response DownloadSave(const Call& call) {
    // This route needs no login, so call.player plays no part: the key from AddressOfSave, taken
    // from the path, picks the save.
    auto file = Saves::Download(call.database, call.argument);
    if (!file) return Failure(Status::NotFound, "No such download");
    return {Status::Ok, "application/octet-stream", std::move(*file)};
}

// The JSON text is the whole body; percent-encoded, it reads as the name of the form's only field.
Response SaveSocialSummary(const Call& call) {
    const Request& request = call.request;
    // A body of %7B%22a%22%3A1%7D does not start with a brace and parses as one field, whose name
    // is {"a":1}. A body that does start with a brace is taken as it came.
    const bool isEncoded = !request.body.starts_with('{') && request.fields.size() == 1;
    const std::string_view json = isEncoded ? request.fields.begin()->first : request.body;
    // Measured on the decoded text and before parsing, so an overlong summary is never parsed.
    // Exactly 4096 bytes still pass.
    if (json.size() > kMaxSocialSummaryBytes) return Failure(Status::TooLarge, "The summary is too long");
    // Parsing serves only as a check, which also turns away arrays and bare numbers. What is
    // stored is the text as sent, not a rewritten form of it.
    if (!Engine::ParseJson(json).is_object()) return Failure(Status::BadRequest, "No JSON object");
    Accounts::SetSocialSummary(call.database, call.player, json);
    return Success();
}

Response DeletePlayer(const Call& call) {
    Accounts::Delete(call.database, call.player);
    return Success();
}

// The handlers marked LoggedIn are the ones that use call.player; a handler that starts to use it
// must be marked so too. Storage goes by what the handler does with the database, not by the HTTP
// method: fetching the address of a save and deleting a player are both GETs, yet marked Writes.
constexpr Route kRoutes[]{
    {Method::Post, "api/access", Caller::Anyone, Storage::Writes, Access},
    {Method::Post, "api/cms/retrieve-user", Caller::Anyone, Storage::Reads, RetrieveUser},
    {Method::Post, "api/user-update", Caller::LoggedIn, Storage::Writes, UpdateUser},
    {Method::Post, "api/save-data", Caller::LoggedIn, Storage::Writes, UploadSave},
    {Method::Get, "api/get-save-data", Caller::LoggedIn, Storage::Writes, AddressOfSave},
    {Method::Get, "saves/*", Caller::Anyone, Storage::Reads, DownloadSave},
    {Method::Post, "api/save-social-data", Caller::LoggedIn, Storage::Writes, SaveSocialSummary},
    {Method::Get, "api/delete-player-data", Caller::LoggedIn, Storage::Writes, DeletePlayer},
};

}  // namespace

std::span<const Route> AccountRoutes() {
    // The span refers to a table that lasts as long as the program, so callers may keep it.
    return kRoutes;
}

}  // namespace Server
