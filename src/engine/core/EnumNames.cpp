#include "engine/core/EnumNames.h"

#include <cctype>

#include "engine/core/Strings.h"

namespace Engine::Detail {

// The signature ends in "[Values = <(Mode)-1, Mode::Easy, Mode::Hard, (Mode)2>]": only members are spelt by name.
std::vector<EnumMember> ParseEnumMembers(std::string_view signature, int firstValue) {
    signature.remove_prefix(signature.find("= ") + std::string_view("= <").size());
    signature.remove_suffix(std::string_view(">]").size());

    std::vector<EnumMember> members;
    int value = firstValue;
    for (const std::string_view item : Split(signature, ',')) {
        const std::string_view name = Trim(item.substr(item.find_last_of(":)") + 1));
        if (std::isalpha(name.front()) || name.front() == '_') members.push_back({value, name});
        ++value;
    }
    return members;
}

}  // namespace Engine::Detail
