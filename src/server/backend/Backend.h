// The game's REST backend, serving from its construction to its destruction on threads of its own.
// The game holds one on loopback when it is given no other; zuraz-server holds one for many players.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "server/backend/http/HttpOptions.h"

namespace Server {

struct BackendOptions {
    // Holds the database; made when missing.
    std::filesystem::path dataFolder;
    // By default plain HTTP on loopback, on any free port.
    HttpOptions http;
    // Starts the addresses of downloads and pictures. When empty, they name the host that the player asked for.
    std::string publicUrl;
};

class Backend {
public:
    // Throws when the database, the catalogue, the certificate or the address cannot be used.
    explicit Backend(const BackendOptions& options);
    ~Backend();

    // The base address of every path; it ends with a slash.
    const std::string& Url() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Server
