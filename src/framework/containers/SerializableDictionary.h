// A dictionary that keeps its insertion order and is stored as the JSON text {"keys":[...],"values":[...]}.
// A value that is itself such a dictionary is stored as its own text, inside a JSON string.
#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace Framework {

// As with a vector, adding or removing a key invalidates references to the values.
template <class Key, class Value>
class SerializableDictionary {
public:
    using Entry = std::pair<Key, Value>;

    SerializableDictionary() = default;
    SerializableDictionary(std::initializer_list<Entry> initial) {
        for (const auto& [key, value] : initial) (*this)[key] = value;
    }

    // An empty text gives an empty dictionary. Throws std::exception on any other that is not the stored form.
    static SerializableDictionary FromJson(std::string_view text) {
        SerializableDictionary result;
        if (text.empty()) return result;
        const Engine::Json document = Engine::ParseJson(text);
        const auto& keys = document.at("keys").get_ref<const Engine::Json::array_t&>();
        const auto& values = document.at("values").get_ref<const Engine::Json::array_t&>();
        if (keys.size() != values.size()) {
            throw std::runtime_error(
                fmt::format("there are {0} keys and {1} values after deserialization. Make sure that both key and "
                            "value types are serializable.",
                            keys.size(), values.size()));
        }
        for (size_t i = 0; i < keys.size(); ++i) {
            if (!result.Add(ReadElement<Key>(keys[i]), ReadValue(values[i]))) {
                throw std::runtime_error("a key of the dictionary occurs twice");
            }
        }
        return result;
    }

    std::string ToJson() const {
        Engine::Json keys = Engine::Json::array(), values = Engine::Json::array();
        for (const auto& [key, value] : entries) {
            keys.push_back(key);
            if constexpr (kIsNested) {
                values.push_back(value.ToJson());
            } else {
                values.push_back(value);
            }
        }
        const Engine::Json document = {{"keys", std::move(keys)}, {"values", std::move(values)}};
        return document.dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
    }

    // Adds the key when it is missing.
    Value& operator[](const Key& key) {
        const auto [position, isNew] = positions.try_emplace(key, entries.size());
        if (isNew) entries.emplace_back(key, Value{});
        return entries[position->second].second;
    }

    // False, and nothing changes, when the key is there already.
    bool Add(const Key& key, Value value) {
        if (ContainsKey(key)) return false;
        (*this)[key] = std::move(value);
        return true;
    }

    bool Remove(const auto& key) {
        const auto found = positions.find(key);
        if (found == positions.end()) return false;
        const size_t removed = found->second;
        positions.erase(found);
        entries.erase(entries.begin() + removed);
        for (auto& entry : positions) entry.second -= entry.second > removed;
        return true;
    }

    void Clear() { *this = {}; }

    const Value* Find(const auto& key) const {
        const auto found = positions.find(key);
        return found == positions.end() ? nullptr : &entries[found->second].second;
    }
    Value GetOr(const auto& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }
    bool ContainsKey(const auto& key) const { return positions.contains(key); }
    int Count() const { return static_cast<int>(entries.size()); }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const SerializableDictionary& other) const { return entries == other.entries; }

private:
    static constexpr bool kIsNested = requires(std::string_view text) { Value::FromJson(text); };

    static Value ReadValue(const Engine::Json& json) {
        if constexpr (kIsNested) {
            return Value::FromJson(json.get_ref<const std::string&>());
        } else {
            return ReadElement<Value>(json);
        }
    }

    // The JSON reader would convert any number, or a bool, to an integer, and one beyond its range without a word.
    template <class T>
    static T ReadElement(const Engine::Json& json) {
        if constexpr (std::integral<T> && !std::same_as<T, bool>) {
            const std::optional<T> number = Engine::IntegerOf<T>(json);
            if (!number) throw std::runtime_error("a number of the dictionary is no whole number of its kind");
            return *number;
        } else {
            return json.template get<T>();
        }
    }

    std::vector<Entry> entries;
    std::map<Key, size_t, std::less<>> positions;
};

}  // namespace Framework
