// zuraz-server: hosts the backend and the arena's rooms for other players until it is told to stop.
#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "server/backend/Backend.h"
#include "server/rooms/Relay.h"

namespace {

constexpr uint16_t kDefaultBackendPort = 8470, kDefaultRoomsPort = 8471;
// As many as the relay has slots for.
constexpr int kMostClientsPerAddress = 1024;

// Made before any thread starts, so that all inherit the mask and the signals reach only Wait.
class StopSignals {
public:
    // Blocking keeps the signals' default action from ending the process. One that arrives while
    // the servers are still starting stays pending, and Wait then returns at once.
    StopSignals() {
        sigemptyset(&signals);
        sigaddset(&signals, SIGTERM);
        sigaddset(&signals, SIGINT);
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    }

    void Wait() const {
        int received = 0;
        sigwait(&signals, &received);
    }

private:
    sigset_t signals;
};

// The callback holds a reference to the endpoint, which must therefore outlive the parse. Set the
// endpoint's default before the call, since the help text takes it from there.
void AddEndpointOption(CLI::App& app, const std::string& name, Server::Endpoint& endpoint, const std::string& help) {
    const auto read = [&endpoint, name](const std::string& text) {
        const auto parsed = Server::Endpoint::Parse(text);
        // Thrown during the parse, so CLI11_PARSE reports it under the option's name, and the
        // endpoint keeps its former value.
        if (!parsed) throw CLI::ValidationError(name, "must be HOST:PORT");
        endpoint = *parsed;
    };
    app.add_option_function<std::string>(name, read, help)->type_name("HOST:PORT")->default_str(endpoint.ToString());
}

// CLI11 takes an empty answer from a check as approval, and any other text as the error to show.
std::string ComplaintAboutUrl(const std::string& url) {
    return Engine::IsWebAddress(url) ? "" : "must begin with http:// or https://";
}

void AddBackendOptions(CLI::App& app, Server::BackendOptions& options) {
    app.add_option("--data-dir", options.dataFolder, "The folder of the database")->type_name("DIR")->required();
    AddEndpointOption(app, "--listen", options.http.listen, "Where the backend listens; port 0 is any free one");
    app.add_option("--public-url", options.publicUrl, "The address that players use, when a proxy stands in between")
        ->type_name("URL")
        ->check(ComplaintAboutUrl);
    auto* certificate = app.add_option("--tls-cert", options.http.tlsCertificate, "Serve HTTPS with this PEM chain");
    auto* key = app.add_option("--tls-key", options.http.tlsKey, "The certificate's PEM key");
    // Each needs the other, so a certificate without its key, or a key without its certificate,
    // fails the parse.
    certificate->type_name("FILE")->needs(key);
    key->type_name("FILE")->needs(certificate);
}

void Announce(std::string_view service, std::string_view address) {
    fmt::print("{}: {}\n", service, address);
    // Output to a pipe or a file is buffered in blocks. Without the flush, a program that waits
    // for these lines would see nothing while main sits in Wait.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Server::BackendOptions backendOptions{.http = {.listen = {.port = kDefaultBackendPort}}};
    CLI::App app("Hosts Zuraz Udez for players who want to share leaderboards and arenas.", "zuraz-server");
    AddBackendOptions(app, backendOptions);
    Server::Endpoint roomsListen{.port = kDefaultRoomsPort};
    AddEndpointOption(app, "--rooms-listen", roomsListen, "Where the rooms listen, on UDP; port 0 is any free one");
    // The option works on this plain int, which starts from the backend's own default. It goes
    // back into the options after the parse, and the relay gets the same number, so the limit
    // holds for each server separately.
    int clientsPerAddress = backendOptions.http.maxClientsPerAddress;
    app.add_option("--clients-per-address", clientsPerAddress,
                   "Connections that one address may hold at once, to the backend and to the rooms each")
        ->type_name("N")
        ->check(CLI::Range(1, kMostClientsPerAddress))
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    backendOptions.http.maxClientsPerAddress = clientsPerAddress;

    try {
        // Must stay ahead of both servers, as their threads inherit the signal mask. On the way
        // out the order reverses: the relay is destroyed first, then the backend.
        const StopSignals stopSignals;
        const Server::Backend backend(backendOptions);
        const Server::Relay relay(roomsListen, clientsPerAddress);
        // The addresses are asked of the servers once they exist, not copied from the options. A
        // constructor that throws skips the announcements and ends in the handler below.
        Announce("backend", backend.Url());
        Announce("rooms", relay.Address().ToString());
        stopSignals.Wait();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Engine::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
