/*
 * Turns a request into a response by searching the route tables for its path and running the
 * function found there. Answer does the search and turns exceptions into a failure. Run picks a
 * database, checks the token and wraps the function in a transaction, and RecordUse notes the
 * token's use afterwards. Writes go through one database, while reads are spread over three.
 */
#include "server/backend/api/Api.h"

#include "engine/core/Log.h"
#include "server/backend/store/Schema.h"

namespace Server {
namespace {

constexpr std::string_view kBearer = "Bearer ";

// The route's argument, when the path is the route's.
std::optional<std::string_view> Match(std::string_view pattern, std::string_view path) {
    const bool takesArgument = pattern.ends_with('*');
    if (takesArgument) pattern.remove_suffix(1);
    if (takesArgument ? !path.starts_with(pattern) : path != pattern) return std::nullopt;
    return path.substr(pattern.size());
}

// Empty when there is none.
std::string_view TokenOf(const Request& request) {
    const std::string_view header = request.authorization;
    return header.starts_with(kBearer) ? header.substr(kBearer.size()) : std::string_view();
}

Database OpenReader(const std::filesystem::path& dataFolder) {
    return OpenDatabase(dataFolder, Database::Role::Reader);
}

}  // namespace

Api::Api(const std::filesystem::path& dataFolder, Catalogue catalogue, std::string url)
    : catalogue(std::move(catalogue)),
      publicUrl(std::move(url)),
      writer(OpenDatabase(dataFolder)),
      readers{OpenReader(dataFolder), OpenReader(dataFolder), OpenReader(dataFolder)} {
    // The news list appends "news/" straight to the base address, so that address has to end with
    // a slash.
    if (!publicUrl.empty() && !publicUrl.ends_with('/')) publicUrl += '/';
}

Response Api::Answer(const Request& request) {
    // Some of the game's paths begin with a slash of their own, after the one that ends the base address.
    std::string_view path = request.path;
    while (path.starts_with('/')) path.remove_prefix(1);

    for (const auto routes : {AccountRoutes(), WeeklyRoutes(), CatalogueRoutes()}) {
        for (const Route& route : routes) {
            const auto argument = Match(route.path, path);
            if (!argument) continue;
            // The first path that fits settles the matter, so one path cannot be listed under two
            // methods.
            if (route.method != request.method) return Failure(Status::MethodNotAllowed, "Wrong method");
            try {
                return Run(route, request, *argument);
            } catch (const std::exception& error) {
                // The route's path and not the request's, which may hold a download key.
                Engine::Log::Error("The backend could not answer {}: {}", route.path, error.what());
                return Failure(Status::Unavailable, "Try again later");
            }
        }
    }
    return Failure(Status::NotFound, "No such path");
}

Response Api::Run(const Route& route, const Request& request, std::string_view argument) {
    // Takes the readers in turn: counts 0, 1, 2, 3 give readers 0, 1, 2, 0.
    Database& database = route.storage == Storage::Reads ? readers[readsSoFar++ % readers.size()] : writer;
    Call call{request, argument, publicUrl.empty() ? request.baseUrl : publicUrl, catalogue, limits, database};
    // Such a route is handed the writer too, but runs outside any transaction and so must leave it
    // alone.
    if (route.caller == Caller::Anyone && route.storage == Storage::None) return route.answer(call);

    std::optional<Accounts::Bearer> bearer;
    Response response;
    {
        Database::Transaction transaction(database);
        if (route.caller == Caller::LoggedIn) {
            bearer = Accounts::FindByToken(database, TokenOf(request));
            if (!bearer) return Failure(Status::Unauthorized, "Not logged in");
            call.player = bearer->player;
        }
        response = route.answer(call);
        // Leaving without a commit drops whatever the route wrote before it failed.
        if (response.status != Status::Ok) return response;
        transaction.Commit();
    }
    // This waits until the block has ended the first transaction, because on a writing route both
    // use the same writer.
    if (bearer && bearer->isRecordDue) RecordUse(TokenOf(request));
    return response;
}

void Api::RecordUse(std::string_view token) {
    Database::Transaction transaction(writer);
    Accounts::RecordUse(writer, token);
    transaction.Commit();
}

}  // namespace Server
