/*
 * Builds the requests that the client sends, encoding form fields and texts. A request that gets
 * no content type here goes out as a GET.
 */
#include "services/http/HttpMessage.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace Services {
namespace {

constexpr const char* kFormType = "application/x-www-form-urlencoded";

}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
    return {std::move(url)};
}

HttpRequest HttpRequest::PostForm(std::string url, const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // The fields a=1 and b=2 give "a=1&b=2"; escaping keeps a "&" or "=" inside a value from
        // splitting it.
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", EscapeUrl(name), EscapeUrl(value));
    }
    return {std::move(url), kFormType, std::move(body)};
}

HttpRequest HttpRequest::PostText(std::string url, std::string_view text) {
    return {std::move(url), kFormType, EscapeUrl(text)};
}

HttpRequest HttpRequest::PostFile(std::string url, std::string_view field, std::string_view fileName,
                                  std::string_view bytes) {
    std::string boundary = "zuraz-udez-part";
    while (Engine::Contains(bytes, boundary)) boundary = fmt::format("zuraz-{:x}", std::hash<std::string>{}(boundary));
    return {std::move(url), "multipart/form-data; boundary=" + boundary,
            fmt::format("--{0}\r\nContent-Disposition: form-data; name=\"{1}\"; filename=\"{2}\"\r\n"
                        "Content-Type: application/octet-stream\r\n\r\n{3}\r\n--{0}--\r\n",
                        boundary, field, fileName, bytes)};
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             std::string_view("-._~").find(c) != std::string_view::npos;
        // Works byte by byte: a space becomes %20 and the UTF-8 bytes of "é" become %C3%A9. The
        // cast keeps bytes above 127 from turning negative.
        escaped += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

}  // namespace Services
