// Lets a tester pick or type the name of a file of the data folder, and does something with it.
#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "framework/tuning/ConfirmationPanel.h"

namespace Framework::inline Data {

enum class EFileBrowserMode { Save, Load, Delete };

class FileBrowserPanel : public PopupPanel {
public:
    // Both get a plain file name without its extension.
    using Action = std::function<void(const std::string& name)>;
    using NeedsConfirmation = std::function<bool(const std::string& name)>;

    static void Describe(Schema<FileBrowserPanel>& schema);

    void Show(EFileBrowserMode newMode, Action newAction, NeedsConfirmation needsConfirmation);
    void UpdateInfo() override;
    void OnEndEdit() { actionButton->SetInteractable(HasPlainName()); }
    void ConfirmAction();
    void ExecuteAction();

    Ref<Text> titleLabel;
    Ref<Button> fileButtonPrefab;
    Ref<SceneObject> contentRoot;
    Ref<InputField> filenameInputField;
    Ref<Button> actionButton;
    Ref<ConfirmationPanel> confirmationPanel;

private:
    bool HasPlainName() const;
    void AddFileButton(const std::string& name);

    std::vector<Ref<SceneObject>> fileButtons;
    EFileBrowserMode mode = EFileBrowserMode::Save;
    Action action;
    NeedsConfirmation confirmationRequestDelegate;
};

}  // namespace Framework::inline Data
