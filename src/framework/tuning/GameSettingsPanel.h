// The developer panel: a row for each tuning variable, and sets of their values as files in the data folder.
#pragma once

#include "framework/tuning/FileBrowserPanel.h"
#include "framework/tuning/VariableField.h"

namespace Framework::inline Data {

class GameSettingsPanel : public PopupPanel {
public:
    static void Describe(Schema<GameSettingsPanel>& schema);

    // From now on F1 opens and closes it, in every scene.
    static void InstallKey();

    void UpdateInfo() override;
    void Save();
    void Load();
    void Delete();

    Ref<VariableField> variableFieldPrefab;
    Ref<SceneObject> contentRoot;
    Ref<FileBrowserPanel> fileBrowserPanel;

private:
    void OnCreate() override;

    std::vector<Ref<VariableField>> variableFields;
};

}  // namespace Framework::inline Data
