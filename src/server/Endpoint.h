// A host and a port, as written on a command line and in an address: "example.org:8080" or "[::1]:8080".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Server {

struct Endpoint {
    static std::optional<Endpoint> Parse(std::string_view text);

    std::string ToString() const;

    std::string host = "127.0.0.1";
    // To listen on 0 is to take any free port.
    uint16_t port = 0;
};

}  // namespace Server
