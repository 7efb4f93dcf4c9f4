// One named, typed value that a tester can tune.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/scene/Component.h"

namespace Framework::inline Data {

enum class EVariableType { BoolType, IntType, FloatType, StringType, ObjectType };

class Variable {
public:
    static void Describe(Schema<Variable>& schema);

    static Variable NewBool(std::string name, bool value);
    static Variable NewInt(std::string name, int value);
    static Variable NewFloat(std::string name, float value);
    static Variable NewString(std::string name, std::string value);
    static Variable NewObject(std::string name, SceneObject* value);

    Variable() = default;
    Variable(std::string name, EVariableType type) : name(std::move(name)), type(type) {}

    EVariableType Type() const { return type; }
    bool IsNumber() const { return type == EVariableType::IntType || type == EVariableType::FloatType; }
    bool BoolValue() const { return numberValue >= 1; }
    int IntValue() const;

    // The value as it stands in a tuning set.
    std::string ToText() const;
    // False, with the old value kept, when a number does not parse.
    bool FromText(std::string_view text);

    std::string name;
    // Of bools, integers and floats.
    float numberValue = 0;
    std::string stringValue;
    Ref<SceneObject> objectValue;
    // The ends of the panel's slider.
    float min = 0, max = 0;

private:
    EVariableType type = EVariableType::BoolType;
};

}  // namespace Framework::inline Data
