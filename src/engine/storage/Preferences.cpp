#include "engine/storage/Preferences.h"

#include <cmath>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/storage/AtomicFile.h"

namespace Engine {

Preferences::Preferences(std::filesystem::path path) : file(std::move(path)) {
    const std::optional<std::string> text = ReadFile(file);
    if (text && !Parse(*text)) {
        values.clear();
        SetFileAside(file);
    }
}

bool Preferences::Parse(std::string_view text) {
    const Json document = ParseJson(text);
    if (!document.is_object()) return false;
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer()) {
            values.emplace(key, value.get<int>());
        } else if (value.is_number_float()) {
            values.emplace(key, value.get<float>());
        } else if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else {
            return false;
        }
    }
    return true;
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    // JSON has no such numbers: one of them would cost the whole file at the next start.
    if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) return DeleteKey(key);

    const auto found = values.find(key);
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
}

void Preferences::DeleteKey(std::string_view key) {
    changed |= values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    changed |= !values.empty();
    values.clear();
}

void Preferences::Save() {
    if (!std::exchange(changed, false)) return;
    Json document = Json::object();
    for (const auto& [key, value] : values) {
        document[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    WriteFileAtomically(file, document.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
}

}  // namespace Engine
