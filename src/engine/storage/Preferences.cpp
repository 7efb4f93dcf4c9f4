/*
 * Keeps typed values in a sorted map, loaded from a JSON file at construction and written back as
 * a whole by Save. Loading is all or nothing: one value that does not fit a supported kind refuses
 * the file. Setters and deletions touch only the map and raise a flag, which tells Save whether
 * there is anything to write and falls only when a write succeeds.
 */
#include "engine/storage/Preferences.h"

#include <cmath>
#include <limits>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/storage/AtomicFile.h"

namespace Engine {

namespace {

// Sorted rather than in the order read: finding a member of the engine's documents walks them all, which would make
// a file of many keys slow to read and to write.
using SortedJson = nlohmann::json;

bool FitsInt(const SortedJson& value) {
    // Unsigned values are compared as such: 18446744073709551615 read as int64_t would become -1
    // and seem to fit.
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= uint64_t{std::numeric_limits<int>::max()};
    const int64_t number = value.get<int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

bool FitsFloat(const SortedJson& value) {
    // JSON numbers are parsed as doubles, so 1e300 is valid there but beyond a float.
    return std::abs(value.get<double>()) <= double{std::numeric_limits<float>::max()};
}

}  // namespace

Preferences::Preferences(std::filesystem::path path) : file(std::move(path)) {
    std::error_code error;
    // If the size cannot be told, file_size returns the largest value, which counts as too large.
    // Such a file is not read: the empty text in its place fails to parse, so it is set aside.
    const bool fits = !std::filesystem::exists(file, error) || std::filesystem::file_size(file, error) <= kMaxFileBytes;
    const std::optional<std::string> text = fits ? ReadFile(file) : std::string();
    if (text && !Parse(*text)) {
        // Parse fills the map as it goes, so a refusal midway leaves earlier keys behind.
        values.clear();
        SetFileAside(file);
    }
}

bool Preferences::Parse(std::string_view text) {
    // The file holds one flat object: what is nested deeper is refused before it is built.
    constexpr int kMaxDepth = 2;
    bool tooDeep = false;
    const auto shallow = [&](int depth, SortedJson::parse_event_t, SortedJson&) {
        // Returning false only drops the value and lets parsing go on, so the flag must remember
        // that something was refused.
        return !(tooDeep |= depth > kMaxDepth);
    };
    // The false turns exceptions off: malformed text gives a discarded value, which is not an
    // object.
    const SortedJson document = SortedJson::parse(text, shallow, false);
    if (tooDeep || !document.is_object()) return false;
    for (const auto& [key, value] : document.items()) {
        // The spelling decides the kind: 5 is an int and 5.0 a float. Save writes a float of 5 as
        // 5.0, so kinds survive a restart.
        if (value.is_number_integer() && FitsInt(value)) {
            // The document yields its keys in sorted order, so each belongs at the end and the
            // hint spares a search.
            values.emplace_hint(values.end(), key, value.get<int>());
        } else if (value.is_number_float() && FitsFloat(value)) {
            values.emplace_hint(values.end(), key, value.get<float>());
        } else if (value.is_string()) {
            values.emplace_hint(values.end(), key, value.get<std::string>());
        } else {
            return false;
        }
    }
    return true;
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    // get_if gives null for another kind, so nothing is converted: GetFloat on a key that holds an
    // int returns the fallback.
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
    // Equality covers the kind as well: an int 1 replaced by a float 1 is a change.
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
}

void Preferences::DeleteKey(std::string_view key) {
    // Or-ed in, so that deleting a missing key does not hide an earlier change that is still
    // unsaved.
    changed |= values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    // Must come before the clear, after which the map is always empty.
    changed |= !values.empty();
    values.clear();
}

bool Preferences::Save() {
    if (!changed) return true;
    SortedJson document = SortedJson::object();
    for (const auto& [key, value] : values) {
        document.emplace(key, std::visit([](const auto& held) { return SortedJson(held); }, value));
    }
    // Text that is not valid UTF-8 gets replacement characters. The default handler would throw,
    // and from the destructor's Save that would end the program.
    changed = !WriteFileAtomically(file, document.dump(2, ' ', false, SortedJson::error_handler_t::replace) + '\n');
    return !changed;
}

}  // namespace Engine
