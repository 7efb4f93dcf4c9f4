// One row of the developer panel. Only numbers can be edited.
#pragma once

#include "engine/ui/Text.h"
#include "framework/tuning/Variable.h"
#include "framework/ui/extensions/UIExtensions.h"

namespace Framework::inline Data {

class VariableField : public Component {
public:
    static void Describe(Schema<VariableField>& schema);

    // The variable must outlast the row.
    void SetVariable(Variable& shown);
    void UpdateInfo();
    void OnValueChanged(float value);
    void OnEndEdit(std::string_view text);

    Ref<Text> nameLabel;
    Ref<Slider> valueSlider;
    Ref<InputField> valueInputField;

private:
    Variable* variable = nullptr;
};

}  // namespace Framework::inline Data
