// A text of a stored record that the file may hold as null. It is the std::string it holds, for reading and changing;
// a null that was read is written back as null for as long as the text keeps the value that stood for it, so that
// another writer of the format finds its record as it left it.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

class NullableString : public std::string {
public:
    using std::string::string;
    NullableString() = default;
    NullableString(const std::string& text) : std::string(text) {}
    NullableString(std::string&& text) : std::string(std::move(text)) {}
    explicit NullableString(std::string_view text) : std::string(text) {}
    NullableString(const NullableString&) = default;
    NullableString(NullableString&&) = default;
    NullableString& operator=(const NullableString&) = default;
    NullableString& operator=(NullableString&&) = default;
    NullableString& operator=(const std::string& text) { return Assign(text); }
    NullableString& operator=(std::string&& text) { return Assign(std::move(text)); }
    NullableString& operator=(const char* text) { return Assign(text); }
    NullableString& operator=(std::string_view text) { return Assign(text); }

    // Read from a null: the text keeps its value, which now stands for the null.
    void MarkNull() { nullStandsFor = *this; }
    bool IsNull() const { return nullStandsFor && *nullStandsFor == *this; }

private:
    NullableString& Assign(auto&& text) {
        std::string::operator=(std::forward<decltype(text)>(text));
        return *this;
    }

    std::optional<std::string> nullStandsFor;
};

}  // namespace Engine

template <>
struct fmt::formatter<Engine::NullableString> : fmt::formatter<std::string_view> {
    auto format(const Engine::NullableString& text, format_context& context) const {
        return fmt::formatter<std::string_view>::format(text, context);
    }
};
