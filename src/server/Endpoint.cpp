/*
 * Turns the text of a host and port into an Endpoint and back, with brackets around a host that
 * has colons of its own.
 */
#include "server/Endpoint.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace Server {

std::optional<Endpoint> Endpoint::Parse(std::string_view text) {
    // The last colon is the one before the port: "[::1]:8080" splits into "[::1]" and "8080".
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view host = text.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    const auto port = Engine::ParseNumber<uint16_t>(text.substr(colon + 1));
    // Tested after the brackets are gone, so "[]:80" is refused as well.
    if (host.empty() || !port) return std::nullopt;
    return Endpoint{std::string(host), *port};
}

std::string Endpoint::ToString() const {
    return Engine::Contains(host, ":") ? fmt::format("[{}]:{}", host, port) : fmt::format("{}:{}", host, port);
}

}  // namespace Server
