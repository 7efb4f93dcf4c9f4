/*
 * Puts the question into the title before the popup opens, so that it does not appear with the
 * previous question.
 */
#include "framework/tuning/ConfirmationPanel.h"

namespace Framework::inline Data {

const Registered<ConfirmationPanel> registered;

void ConfirmationPanel::Describe(Schema<ConfirmationPanel>& schema) {
    schema.Inherit<PopupPanel>().Required("title", &ConfirmationPanel::title);
}

void ConfirmationPanel::Show(std::string_view question) {
    title->SetText(question);
    PopupPanel::Show();
}

}  // namespace Framework::inline Data
