// A request that has been read whole, and its answer: all that the paths see of HTTP.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Server {

enum class Method { Get, Post };

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    NotFound = 404,
    MethodNotAllowed = 405,
    Conflict = 409,
    LengthRequired = 411,
    TooLarge = 413,
    UnsupportedEncoding = 415,
    TooManyRequests = 429,
    Unavailable = 503,
};

// Who is calling, as far as limits go.
struct Peer {
    // An IPv4 address, or the network of an IPv6 one, since whoever has one of those has them all.
    std::string address;
    bool isLoopback = false;
};

// Its views last until it is answered.
struct Request {
    // Empty when absent.
    std::string_view Field(std::string_view name) const {
        const auto found = fields.find(name);
        return found == fields.end() ? std::string_view() : found->second;
    }

    Method method = Method::Get;
    // Percent-decoded.
    std::string_view path;
    std::string authorization;
    // The fields of a URL-encoded form or the parts of a multipart one.
    std::map<std::string_view, std::string_view> fields;
    std::string_view body;
    // The server's base address as this client wrote it, ending with a slash.
    std::string baseUrl;
    Peer peer;
};

struct Response {
    Status status = Status::Ok;
    std::string contentType;
    std::string body;
};

}  // namespace Server
