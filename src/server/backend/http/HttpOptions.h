// Where the HTTP server listens, whether it speaks TLS, and how long it waits for a client.
#pragma once

#include <chrono>
#include <filesystem>

#include "server/Endpoint.h"

namespace Server {

struct HttpOptions {
    Endpoint listen;
    // PEM files; both or neither.
    std::filesystem::path tlsCertificate;
    std::filesystem::path tlsKey;
    // For each of a request's head, its body and the answer, however the bytes trickle.
    std::chrono::milliseconds patience = std::chrono::seconds(20);
    // Clients that one address may hold at once. Loopback is no exception: behind a proxy on this machine, every
    // player comes from there.
    int maxClientsPerAddress = 32;
};

}  // namespace Server
