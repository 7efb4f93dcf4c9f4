// A backend on loopback with a fresh database and a clock that the test moves, and clients that speak HTTP to it.
#pragma once

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "server/backend/Backend.h"

namespace Server {

struct Reply {
    // Not explicit, so the result of a client call can be returned directly as a Reply.
    Reply(const httplib::Result& result) : status(result ? result->status : 0), body(result ? result->body : "") {}

    Engine::Json Json() const { return Engine::Json::parse(body); }
    Engine::Json Data() const { return Json().at("data"); }
    // Taking a reference makes the type strict: a success of true or "1" throws instead of being
    // converted to 1.
    int Success() const { return Json().at("success").get_ref<const Engine::Json::number_integer_t&>(); }

    // 0 when there was no answer.
    int status;
    std::string body;
};

// One copy of the game. Paths are appended to the base address, as the game does it.
struct Device {
    Reply Get(const std::string& path) const { return Client().Get("/" + path); }
    Reply Post(const std::string& path, const httplib::Params& form) const { return Client().Post("/" + path, form); }
    // An address that the server gave, without the token.
    Reply Fetch(const std::string& address) const {
        return address.starts_with(url) ? Device{url}.Get(address.substr(url.size()))
                                        : throw std::runtime_error(address);
    }

    Reply Upload(const std::string& file, const std::string& name = "gamesave.pimbo") const {
        return Client().Post("/api/save-data",
                             httplib::MultipartFormDataItems{{"file", file, name, "application/octet-stream"}});
    }
    std::string SaveAddress() const { return Get("api/get-save-data").Data()["url"]; }
    std::string Download() const { return Fetch(SaveAddress()).body; }
    Reply Rename(const std::string& name) const { return Post("api/user-update", {{"username", name}}); }

    // The default id registers a new player, while a known id logs that player in again with a
    // token of its own. This device is left unchanged.
    Device LoggedIn(const std::string& playerId = "User") const {
        const Engine::Json data = Post("api/access", {{"player_id", playerId}}).Data();
        return {url, data["user"]["player_id"], data["access_token"]};
    }

    httplib::Client Client() const {
        // Drops the slash at the end of the address, as httplib wants just scheme, host and port.
        httplib::Client client(url.substr(0, url.size() - 1));
        // The tests serve HTTPS with a self-signed certificate, which verification would reject.
        client.enable_server_certificate_verification(false);
        if (!token.empty()) client.set_bearer_token_auth(token);
        return client;
    }

    std::string url;
    std::string id;
    std::string token;
};

class BackendFixture : public testing::Test {
protected:
    static constexpr std::chrono::sys_days kMonday = std::chrono::year(2027) / 1 / 4;

    BackendFixture() {
        // The clock is set before the backend starts, so nothing is stamped with the real time.
        Engine::WallClock::Set(kMonday);
        Start();
    }

    ~BackendFixture() override {
        Engine::WallClock::FollowSystem();
        // A test also fails if anything logged an error while it ran, even when its own checks
        // passed.
        EXPECT_EQ(Engine::Log::ErrorCount(), errorsBefore);
    }

    void Start(BackendOptions options = {}) {
        // The old backend must be gone before a new one opens the same folder. Restarting keeps
        // the data but replaces guest, so devices made earlier hold an outdated address.
        backend.reset();
        options.dataFolder = folder.Path();
        guest = {backend.emplace(options).Url()};
    }

    const int errorsBefore = Engine::Log::ErrorCount();
    // Declared before backend, so the folder is removed after the backend has been destroyed.
    Engine::TemporaryFolder folder;
    std::optional<Backend> backend;
    Device guest;
};

}  // namespace Server
