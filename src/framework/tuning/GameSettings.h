// The tuning variables of the asset "GameSettings". Code and the developer panel work on copies of them, which last
// for the run. A tuning set is their values as text: one "name, value" line each.
#pragma once

#include "framework/tuning/Variable.h"

namespace Framework::inline Data {

class GameSettings {
public:
    static void Describe(Schema<GameSettings>& schema);

    // Nothing when the asset is missing.
    static GameSettings* Instance();

    // These throw when there is no variable of that name.
    static bool GetBoolValue(std::string_view variableName) { return Get(variableName).BoolValue(); }
    static int GetInt(std::string_view variableName) { return Get(variableName).IntValue(); }
    static float GetFloat(std::string_view variableName) { return Get(variableName).numberValue; }
    static const std::string& GetString(std::string_view variableName) { return Get(variableName).stringValue; }
    static SceneObject* GetObject(std::string_view variableName) { return Get(variableName).objectValue; }
    static Variable& Get(std::string_view variableName);

    static std::string Serialize();
    // It stops, with a warning, at the first line that names no variable or whose number does not parse.
    static bool Deserialize(std::string_view serialized);

    StringMap<Variable>& VariableDict() { return variableDict; }

    std::vector<Variable> variables;

private:
    static Variable* Find(std::string_view variableName);
    void CopyVariables();

    StringMap<Variable> variableDict;
};

}  // namespace Framework::inline Data
