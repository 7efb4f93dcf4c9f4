// Asks a question before a tuning set is overwritten or deleted.
#pragma once

#include "engine/ui/Text.h"
#include "framework/ui/PopupPanel.h"

namespace Framework::inline Data {

class ConfirmationPanel : public PopupPanel {
public:
    static void Describe(Schema<ConfirmationPanel>& schema);

    void Show(std::string_view question);

    Ref<Text> title;
};

}  // namespace Framework::inline Data
