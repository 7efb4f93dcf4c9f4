/*
 * Builds the JSON answers that routes return: Success and Failure both go through Document, and
 * Failure then replaces the Ok status that Document sets.
 */
#include "server/backend/api/Route.h"

namespace Server {

Response Document(const Engine::Json& json) {
    return {Status::Ok, "application/json", json.dump()};
}

Response Success(Engine::Json data) {
    return Document({{"success", 1}, {"message", "OK"}, {"data", std::move(data)}});
}

Response Failure(Status status, std::string_view message) {
    Response response = Document({{"success", 0}, {"message", message}});
    response.status = status;
    return response;
}

}  // namespace Server
