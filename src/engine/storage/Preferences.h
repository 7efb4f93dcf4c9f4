// The player's settings and small counters: whole numbers, floats and texts by key, kept in one file.
// A key that is missing, or holds another kind of value, reads as the fallback.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class Preferences {
public:
    // Far beyond what the game stores: a file this large is refused like a damaged one.
    static constexpr uintmax_t kMaxFileBytes = 1 << 20;

    // A damaged file is set aside, and all keys are missing.
    explicit Preferences(std::filesystem::path file);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    ~Preferences() { Save(); }

    bool HasKey(std::string_view key) const { return values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file if anything has changed. A failed write stays due, and the next Save tries it again.
    bool Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    bool Parse(std::string_view text);

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
};

}  // namespace Engine
