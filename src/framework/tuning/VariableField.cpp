/*
 * Ties a label, a slider and an input field to one variable. Edits from either control go into the
 * variable first, and the other control is then set from it, so the variable stays the single
 * source.
 */
#include "framework/tuning/VariableField.h"

namespace Framework::inline Data {

const Registered<VariableField> registered;

void VariableField::Describe(Schema<VariableField>& schema) {
    schema.Required("nameLabel", &VariableField::nameLabel)
        .Required("valueSlider", &VariableField::valueSlider)
        .Required("valueInputField", &VariableField::valueInputField)
        .Method("OnValueChanged", &VariableField::OnValueChanged)
        .Method("OnEndEdit", &VariableField::OnEndEdit);
}

void VariableField::SetVariable(Variable& shown) {
    variable = &shown;
    UpdateInfo();
}

// Needs SetVariable first, as it does not check for null. Rows that are not numbers lose the
// slider and cannot be typed into, and skip the range.
void VariableField::UpdateInfo() {
    nameLabel->SetText(variable->name);
    // As the tuning set writes it: a switch reads "True" or "False", not the empty text it keeps.
    UIEventSyncExtensions::SetValue(*valueInputField, variable->ToText());
    valueSlider->Object().SetActive(variable->IsNumber());
    valueInputField->SetInteractable(variable->IsNumber());
    if (!variable->IsNumber()) return;
    valueInputField->contentType =
        variable->Type() == EVariableType::IntType ? InputContent::Integer : InputContent::Decimal;
    UIEventSyncExtensions::SetValue(*valueSlider, variable->numberValue, variable->min, variable->max);
}

void VariableField::OnValueChanged(float value) {
    if (!variable || !variable->IsNumber()) return;
    // Integers drop the fraction as IntValue does: 3.7 becomes 3 and -3.7 becomes -3.
    variable->numberValue = variable->Type() == EVariableType::IntType ? std::trunc(value) : value;
    UIEventSyncExtensions::SetValue(*valueInputField, variable->ToText());
}

void VariableField::OnEndEdit(std::string_view text) {
    if (!variable || !variable->IsNumber()) return;
    variable->FromText(text);
    // Text that does not parse left the value alone, so this puts the old number back into the
    // field.
    UpdateInfo();
}

}  // namespace Framework::inline Data
