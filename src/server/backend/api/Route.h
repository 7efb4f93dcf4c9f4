// What a path's function is given, the forms of its answer, and the tables that list those functions.
#pragma once

#include <span>

#include "engine/core/Json.h"
#include "server/backend/Catalogue.h"
#include "server/backend/api/RateLimiter.h"
#include "server/backend/http/Message.h"
#include "server/backend/store/Accounts.h"

namespace Server {

struct Limits {
    RateLimiter registrations{20, std::chrono::minutes(3)};
    // Whatever tells whether a secret belongs to somebody: logging in, and finding or linking an identity.
    RateLimiter lookUps{60, std::chrono::seconds(2)};
};

struct Call {
    const Request& request;
    // What follows the route's own path.
    std::string_view argument;
    // Starts the addresses in the answer.
    std::string_view baseUrl;
    const Catalogue& catalogue;
    Limits& limits;
    Database& database;
    // Set for the routes of callers who are logged in.
    Player player;
};

enum class Caller { Anyone, LoggedIn };

// What a route does with the database, in one transaction that is committed only if it answers 200.
// Checking a token is a read.
enum class Storage { None, Reads, Writes };

struct Route {
    Method method;
    // With no leading slash. A closing "*" stands for the argument. The first route that fits is taken.
    std::string_view path;
    Caller caller;
    Storage storage;
    Response (*answer)(const Call&);
};

std::span<const Route> AccountRoutes();
std::span<const Route> CatalogueRoutes();
std::span<const Route> WeeklyRoutes();

Response Document(const Engine::Json& json);
// "success" is an integer in both: the game cannot read a boolean there.
Response Success(Engine::Json data = Engine::Json::object());
Response Failure(Status status, std::string_view message);

}  // namespace Server
