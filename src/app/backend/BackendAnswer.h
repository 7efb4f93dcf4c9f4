// What the backend answered. Anything may come back, so members are read through these accessors, which never throw.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "services/http/HttpMessage.h"

namespace ZurazUdez {

// The member at the end of the path; null when there is none.
const Engine::Json& JsonAt(const Engine::Json& json, std::initializer_list<std::string_view> path);
// A text as it is, a number as its digits; empty for anything else.
std::string JsonText(const Engine::Json& value);
// A whole number that fits, or a text that holds one.
std::optional<int> JsonInt(const Engine::Json& value);

struct BackendAnswer : Services::HttpResponse {
    explicit BackendAnswer(Services::HttpResponse response);

    // Ok(), and "success" is an integer other than 0.
    bool Succeeded() const { return Ok() && JsonInt(At({"success"})).value_or(0) != 0; }
    // A sound answer whose "success" is 0.
    bool Refused() const { return Ok() && JsonInt(At({"success"})) == 0; }
    // Why it could not be used, for the log.
    std::string_view Problem() const { return Ok() ? std::string_view("The answer makes no sense.") : error; }
    bool IsNotFound() const { return status == 404; }
    std::string Message() const { return TextAt({"message"}); }

    const Engine::Json& At(std::initializer_list<std::string_view> path) const { return JsonAt(json, path); }
    std::string TextAt(std::initializer_list<std::string_view> path) const { return JsonText(At(path)); }
    // "data.scriptData", which comes as JSON or as a text that holds some.
    Engine::Json ScriptData() const;

    // As a debug line. Never for an answer that carries a token, an id or a download address.
    void LogBody() const;
    // A refusal's message as a debug line; else a warning that starts with `failure`.
    void LogNoResult(std::string_view failure) const;

    // Null when the body is no JSON.
    Engine::Json json;
};

}  // namespace ZurazUdez
