/*
 * Opens the developer panel on F1 and fills it with one row per tuning variable. Rows edit the
 * dictionary copies in GameSettings directly, so Save only has to serialize those, and Load has to
 * refresh the rows after changing them. Save, Load and Delete share one file browser, each handing
 * it an action and a test for whether to ask first.
 */
#include "framework/tuning/GameSettingsPanel.h"

#include "engine/core/Files.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/AtomicFile.h"
#include "framework/tuning/GameSettings.h"

namespace Framework::inline Data {

namespace {

const Registered<GameSettingsPanel> registered;

std::filesystem::path FileOf(const std::string& setName) {
    return DataFolder() / (setName + ".txt");
}

struct PanelKey : FrameSystem {
    void AfterSteps() override {
        if (!Input().WasPressed(Key::F1)) return;
        // The panel is built at the first key press, so a run without F1 never instantiates it
        // here.
        if (!panel) {
            SceneObject& root = Instantiate(Resources::Template("Developer Panel"));
            root.KeepAcrossScenes();
            // The search includes inactive objects, since a panel that starts out hidden could
            // otherwise be missed.
            panel = root.GetComponentInChildren<GameSettingsPanel>(Inactive::Include);
        }
        panel->IsVisible() ? panel->Hide() : panel->Show();
    }

    Ref<GameSettingsPanel> panel;
};

}  // namespace

void GameSettingsPanel::Describe(Schema<GameSettingsPanel>& schema) {
    schema.Inherit<PopupPanel>()
        .Required("variableFieldPrefab", &GameSettingsPanel::variableFieldPrefab)
        .Required("contentRoot", &GameSettingsPanel::contentRoot)
        .Required("fileBrowserPanel", &GameSettingsPanel::fileBrowserPanel)
        .Method("Save", &GameSettingsPanel::Save)
        .Method("Load", &GameSettingsPanel::Load)
        .Method("Delete", &GameSettingsPanel::Delete);
}

void GameSettingsPanel::InstallKey() {
    Shared<PanelKey>();
}

void GameSettingsPanel::OnCreate() {
    PopupPanel::OnCreate();
    if (!GameSettings::Instance()) return;
    for (const Variable& authored : GameSettings::Instance()->variables) {
        VariableField& row = Instantiate(*variableFieldPrefab, contentRoot);
        row.Object().SetName(authored.name);
        // The row keeps a pointer to the dictionary entry, not to the authored variable, so that
        // entry must not be removed while the row lives.
        row.SetVariable(GameSettings::Get(authored.name));
        variableFields.emplace_back(&row);
    }
}

void GameSettingsPanel::UpdateInfo() {
    for (const auto& row : variableFields) row->UpdateInfo();
}

void GameSettingsPanel::Save() {
    fileBrowserPanel->Show(
        EFileBrowserMode::Save,
        [](const std::string& name) { WriteFileAtomically(FileOf(name), GameSettings::Serialize()); },
        [](const std::string& name) {
            // The error code makes a failed check count as "does not exist", so saving then goes
            // ahead without a question.
            std::error_code ignored;
            return std::filesystem::exists(FileOf(name), ignored);
        });
}

void GameSettingsPanel::Load() {
    const auto load = [panel = Ref(this)](const std::string& name) {
        const auto text = ReadFile(FileOf(name));
        if (!text) return Log::Warning("There is no tuning set {}", name);
        GameSettings::Deserialize(*text);
        // Needed even when Deserialize stops early, because the lines before the bad one have
        // already changed values.
        panel->UpdateInfo();
    };
    fileBrowserPanel->Show(EFileBrowserMode::Load, load, [](const std::string&) { return false; });
}

void GameSettingsPanel::Delete() {
    // remove returns false for a file that does not exist, so a mistyped name does nothing; other
    // failures throw.
    fileBrowserPanel->Show(
        EFileBrowserMode::Delete, [](const std::string& name) { std::filesystem::remove(FileOf(name)); },
        [](const std::string&) { return true; });
}

}  // namespace Framework::inline Data
