/*
 * Stores a typed value and turns it into text and back. Bools, integers and floats share
 * numberValue, so the type decides how that float is read, written and parsed. The New methods
 * build a variable through With, which fills the one member that suits the type. ToText and
 * FromText are the two directions of a tuning set's value.
 */
#include "framework/tuning/Variable.h"

namespace Framework::inline Data {

namespace {

template <class Value>
Variable With(Variable variable, Value Variable::*member, Value value) {
    variable.*member = std::move(value);
    return variable;
}

}  // namespace

void Variable::Describe(Schema<Variable>& schema) {
    schema.Required("type", &Variable::type)
        .Required("name", &Variable::name)
        .Field("numberValue", &Variable::numberValue)
        .Field("stringValue", &Variable::stringValue)
        .Field("objectValue", &Variable::objectValue)
        .Field("min", &Variable::min)
        .Field("max", &Variable::max);
}

Variable Variable::NewBool(std::string name, bool value) {
    // The explicit float is needed: deduction would see a float member and a bool value and fail.
    // True is stored as 1, which BoolValue tests with >= 1.
    return With<float>({std::move(name), EVariableType::BoolType}, &Variable::numberValue, value);
}

Variable Variable::NewInt(std::string name, int value) {
    // A float holds whole numbers exactly up to 16777216; 16777217 is stored as 16777216.
    return With({std::move(name), EVariableType::IntType}, &Variable::numberValue, static_cast<float>(value));
}

Variable Variable::NewFloat(std::string name, float value) {
    return With({std::move(name), EVariableType::FloatType}, &Variable::numberValue, value);
}

Variable Variable::NewString(std::string name, std::string value) {
    return With({std::move(name), EVariableType::StringType}, &Variable::stringValue, std::move(value));
}

Variable Variable::NewObject(std::string name, SceneObject* value) {
    return With({std::move(name), EVariableType::ObjectType}, &Variable::objectValue, Ref(value));
}

int Variable::IntValue() const {
    using Limits = std::numeric_limits<int>;
    // Clamping is done in double because a float cannot hold 2147483647 exactly, and casting a
    // value outside int's range is undefined. So 3e9 gives 2147483647, and 2.9 gives 2.
    return static_cast<int>(std::clamp<double>(numberValue, Limits::min(), Limits::max()));
}

std::string Variable::ToText() const {
    switch (type) {
        case EVariableType::BoolType: return BoolValue() ? "True" : "False";
        case EVariableType::IntType: return std::to_string(IntValue());
        case EVariableType::FloatType: return fmt::to_string(numberValue);
        case EVariableType::StringType: return stringValue;
        default: return {};
    }
}

bool Variable::FromText(std::string_view text) {
    // Text other than "true", in upper or lower case, means false, even "1". Bools, strings and
    // objects cannot fail to parse.
    if (type == EVariableType::BoolType) numberValue = ToLower(Trim(text)) == "true";
    if (type == EVariableType::StringType) stringValue = text;
    if (!IsNumber()) return true;

    std::optional<float> number = ParseNumber<float>(Trim(text));
    // Replaces the float result, so for an integer variable only the integer parse counts.
    if (type == EVariableType::IntType) number = ParseNumber<int>(Trim(text));
    numberValue = number.value_or(numberValue);
    return number.has_value();
}

}  // namespace Framework::inline Data
