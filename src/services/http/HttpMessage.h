// What is sent over HTTP and what comes back.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Services {

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    static HttpRequest Get(std::string url);
    static HttpRequest PostForm(std::string url, const FormFields& fields);
    // The whole text as the form-encoded body.
    static HttpRequest PostText(std::string url, std::string_view text);
    // A multipart form with one binary part.
    static HttpRequest PostFile(std::string url, std::string_view field, std::string_view fileName,
                                std::string_view bytes);

    std::string url;
    // A request with a content type is a POST.
    std::string contentType{};
    std::string body{};
    std::string authorization{};
};

struct HttpResponse {
    bool Ok() const { return error.empty(); }

    // 0 after a connection error.
    int status = 0;
    std::string body;
    // Says what went wrong, for a connection error or an error status. It never holds the address, so it may be logged.
    std::string error;
};

// Percent-encodes all but letters, digits and "-._~", so that an outside text stays one field or one step of a path.
std::string EscapeUrl(std::string_view text);

}  // namespace Services
