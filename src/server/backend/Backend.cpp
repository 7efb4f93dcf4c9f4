/*
 * Joins the API and the HTTP server that passes requests to it, and hides both from the header
 * behind State.
 */
#include "server/backend/Backend.h"

#include "engine/core/Files.h"
#include "server/backend/api/Api.h"
#include "server/backend/http/HttpServer.h"

namespace Server {

struct Backend::State {
    explicit State(const BackendOptions& options)
        : api(options.dataFolder, Catalogue::Load(Engine::ResourcesFolder() / "Server"), options.publicUrl),
          http(options.http, [this](const Request& request) { return api.Answer(request); }) {}

    // The order matters: api is built before http and destroyed after it, so the server's callback
    // has an api to call for as long as the server exists.
    Api api;
    HttpServer http;
};

Backend::Backend(const BackendOptions& options) : state(std::make_unique<State>(options)) {}

// Defined here because unique_ptr needs the complete State to delete it.
Backend::~Backend() = default;

const std::string& Backend::Url() const {
    return state->http.Url();
}

}  // namespace Server
