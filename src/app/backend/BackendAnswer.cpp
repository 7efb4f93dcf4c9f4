/*
 * Parses the body once, on construction, and reads it by path whatever its shape: a lookup that
 * fails anywhere ends in one shared null, which the text and number readers turn into an empty
 * text or no number.
 */
#include "app/backend/BackendAnswer.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace ZurazUdez {

using Engine::Json;

const Json& JsonAt(const Json& json, std::initializer_list<std::string_view> path) {
    static const Json nothing;
    const Json* value = &json;
    for (const std::string_view key : path) {
        // find() gives end() on a value that is no object, so a path that runs through a text or
        // an array ends here too.
        const auto member = value->find(key);
        if (member == value->end()) return nothing;
        value = &*member;
    }
    return *value;
}

std::string JsonText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.is_number() ? value.dump() : std::string();
}

std::optional<int> JsonInt(const Json& value) {
    return Engine::ParseNumber<int>(JsonText(value));
}

// The base is initialised before `json`, so `body` is already in place when it is parsed.
BackendAnswer::BackendAnswer(Services::HttpResponse response)
    : HttpResponse(std::move(response)), json(Engine::ParseJson(body)) {}

Json BackendAnswer::ScriptData() const {
    const Json& data = At({"data", "scriptData"});
    return data.is_string() ? Engine::ParseJson(JsonText(data)) : data;
}

void BackendAnswer::LogNoResult(std::string_view failure) const {
    if (Refused()) {
        Engine::Log::Debug("<color=yellow>{}</color>", Message());
    } else {
        Engine::Log::Warning("{}: {}", failure, Problem());
    }
}

void BackendAnswer::LogBody() const {
    Engine::Log::Debug("<color=green>RESPONSE =></color>\n{}", body);
}

}  // namespace ZurazUdez
