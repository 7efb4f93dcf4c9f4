/*
 * Keeps the tuning variables twice: the authored list fixes names and order, and a dictionary of
 * copies holds the values that lookups read and tuning sets change. CopyVariables fills the
 * dictionary after loading. Without the asset, Find gives null, Get throws and Serialize returns
 * empty text.
 */
#include "framework/tuning/GameSettings.h"

namespace Framework::inline Data {

namespace {

const Registered<GameSettings> registered;

struct LoadedSettings {
    std::shared_ptr<GameSettings> instance = Resources::TryLoad<GameSettings>("GameSettings");
};

}  // namespace

void GameSettings::Describe(Schema<GameSettings>& schema) {
    schema.Field("variables", &GameSettings::variables).AfterLoad(&GameSettings::CopyVariables);
}

void GameSettings::CopyVariables() {
    for (const Variable& variable : variables) {
        // A failed emplace leaves the first entry in place, so a repeated name has to be reported
        // here or it would be dropped silently.
        if (!variableDict.emplace(variable.name, variable).second)
            throw ContentError(fmt::format("two variables are named {}", variable.name));
    }
}

GameSettings* GameSettings::Instance() {
    return Shared<LoadedSettings>().instance.get();
}

Variable* GameSettings::Find(std::string_view variableName) {
    if (!Instance()) return nullptr;
    const auto found = Instance()->variableDict.find(variableName);
    return found == Instance()->variableDict.end() ? nullptr : &found->second;
}

Variable& GameSettings::Get(std::string_view variableName) {
    Variable* variable = Find(variableName);
    if (!variable) throw std::out_of_range(fmt::format("there is no tuning variable {}", variableName));
    return *variable;
}

std::string GameSettings::Serialize() {
    std::string text;
    if (!Instance()) return text;
    for (const Variable& authored : Instance()->variables)
        text += fmt::format("{}, {}\n", authored.name, Get(authored.name).ToText());
    return text;
}

bool GameSettings::Deserialize(std::string_view serialized) {
    for (const std::string_view line : Split(serialized, '\n')) {
        if (line.empty()) continue;
        const size_t comma = line.find(',');
        Variable* variable = comma == line.npos ? nullptr : Find(line.substr(0, comma));
        // Without a comma, npos + 1 wraps to 0 and substr stays in range; the null variable then
        // rejects the line. In "title, a, b" only the first comma splits, so the value is "a, b".
        std::string_view value = line.substr(comma + 1);
        if (value.starts_with(' ')) value.remove_prefix(1);
        if (variable && variable->FromText(value)) continue;
        Log::Warning("The tuning set cannot be read from this line on: {}", line);
        // Values set by earlier lines stay changed.
        return false;
    }
    return true;
}

}  // namespace Framework::inline Data
