// Keeps the label on its object in the current language. The sheet may be left out when only one has the key.
#pragma once

#include "engine/scene/Component.h"
#include "framework/localization/Localization.h"

namespace Framework {

class UILocalize : public Component {
public:
    static void Describe(Schema<UILocalize>& schema);

    void UpdateLabel();

    std::string key, sheet;
    bool upperCase = false;

private:
    void OnStart() override;
    void CheckKey();
};

}  // namespace Framework
