/*
 * Runs one file dialog for saving, loading and deleting, with the caller supplying what differs.
 * Show stores the mode and both callbacks, so it must come before ConfirmAction or ExecuteAction.
 * The input field is the one source of the name: a file button writes its name there, and both
 * methods read it back.
 */
#include "framework/tuning/FileBrowserPanel.h"

#include "engine/scene/Runtime.h"

namespace Framework::inline Data {

const Registered<FileBrowserPanel> registered;

void FileBrowserPanel::Describe(Schema<FileBrowserPanel>& schema) {
    schema.Inherit<PopupPanel>()
        .Required("titleLabel", &FileBrowserPanel::titleLabel)
        .Required("fileButtonPrefab", &FileBrowserPanel::fileButtonPrefab)
        .Required("contentRoot", &FileBrowserPanel::contentRoot)
        .Required("filenameInputField", &FileBrowserPanel::filenameInputField)
        .Required("actionButton", &FileBrowserPanel::actionButton)
        .Required("confirmationPanel", &FileBrowserPanel::confirmationPanel)
        .Method("OnEndEdit", &FileBrowserPanel::OnEndEdit)
        .Method("ConfirmAction", &FileBrowserPanel::ConfirmAction)
        .Method("ExecuteAction", &FileBrowserPanel::ExecuteAction);
}

void FileBrowserPanel::Show(EFileBrowserMode newMode, Action newAction, NeedsConfirmation needsConfirmation) {
    mode = newMode;
    action = std::move(newAction);
    confirmationRequestDelegate = std::move(needsConfirmation);
    titleLabel->SetText(EnumName(mode));
    actionButton->Object().GetComponentInChildren<Text>()->SetText(EnumName(mode));
    // The field may still hold a name from the last use, so the button's state is worked out
    // afresh.
    OnEndEdit();
    PopupPanel::Show();
}

void FileBrowserPanel::UpdateInfo() {
    // The exchange empties the member before the first button is destroyed, so no dead entries
    // remain while it is refilled.
    for (SceneObject* button : std::exchange(fileButtons, {})) DestroyNow(button);
    std::error_code ignored;
    // With the error code, a missing folder gives an empty range instead of an exception. A file
    // "fast.txt" is listed as "fast".
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder(), ignored)) {
        if (entry.is_regular_file(ignored)) AddFileButton(entry.path().stem());
    }
}

void FileBrowserPanel::AddFileButton(const std::string& name) {
    Button& button = Instantiate(*fileButtonPrefab, contentRoot);
    button.Object().SetName(name);
    button.Object().GetComponentInChildren<Text>()->SetText(name);
    button.onClick.Add(this, [this, name] {
        filenameInputField->SetText(name);
        ExecuteAction();
    });
    fileButtons.emplace_back(&button.Object());
}

// Anything else could lead out of the data folder.
bool FileBrowserPanel::HasPlainName() const {
    const std::string& name = filenameInputField->GetText();
    return !name.empty() && name.find_first_of(R"(/\:)") == name.npos;
}

void FileBrowserPanel::ConfirmAction() {
    const std::string& name = filenameInputField->GetText();
    // An unusable name goes to ExecuteAction too, which returns at once; testing it first keeps it
    // from the delegate.
    if (!HasPlainName() || !confirmationRequestDelegate(name)) return ExecuteAction();
    const std::string verb = mode == EFileBrowserMode::Save ? "overwrite" : ToLower(EnumName(mode));
    confirmationPanel->Show(fmt::format("Aare you sure to {}\n{}?", verb, name));
}

void FileBrowserPanel::ExecuteAction() {
    if (!HasPlainName()) return;
    confirmationPanel->Hide();
    Hide(confirmationPanel->duration);
    action(filenameInputField->GetText());
}

}  // namespace Framework::inline Data
