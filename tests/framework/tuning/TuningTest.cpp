/*
 * Checks tunable game settings first as text and then through the on-screen panel that edits,
 * saves, loads and deletes them. The constructor supplies one variable of each type, and the
 * expected texts follow from those values. The panel tests work by taps and keys, with pauses so
 * that the interface can settle between steps.
 */
#include "framework/tuning/GameSettings.h"
#include "framework/tuning/GameSettingsPanel.h"
#include "support/UiTest.h"

namespace Framework {
namespace {

class Tuning : public UiTest {
protected:
    Tuning() {
        Resources::Provide("Developer/GameSettings.yaml", R"(
type: GameSettings
variables:
  - {name: Laps, type: IntType, numberValue: 3, max: 10}
  - {name: Grip, type: FloatType, numberValue: 0.1, max: 1}
  - {name: Fog, type: BoolType, numberValue: 1}
  - {name: Motto, type: StringType, stringValue: "fast, then faster"}
  - {name: Kart, type: ObjectType}
)");
    }

    void OpenPanel() {
        GameSettingsPanel::InstallKey();
        Press(Key::F1);
        RunSeconds(0.5f);
    }

    void TapInTurn(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            Tap(name);
            // Gives whatever the tap opened time to appear before the next name is looked for.
            RunSeconds(0.7f);
        }
    }
};

TEST_F(Tuning, ASetReadsBackAndStopsAtItsFirstBadLine) {
    const std::string set = GameSettings::Serialize();
    EXPECT_EQ(set, "Laps, 3\nGrip, 0.1\nFog, True\nMotto, fast, then faster\nKart, \n");

    for (const std::string bad : {"Unknown, 1", "Laps, 2.5", "Grip, nan", "Grip"}) {
        // Lines before the bad one take effect and those after it do not, so Fog and Motto change
        // but Laps stays 3. The blank line is skipped, and one space after the comma belongs to
        // the separator, so the second one is kept as part of Motto.
        EXPECT_FALSE(GameSettings::Deserialize("Fog, no\n\nMotto,  a\n" + bad + "\nLaps, 9\n")) << bad;
        EXPECT_EQ(GameSettings::Serialize(), "Laps, 3\nGrip, 0.1\nFog, False\nMotto,  a\nKart, \n") << bad;
    }
    EXPECT_TRUE(GameSettings::Deserialize(set));
    EXPECT_EQ(GameSettings::Serialize(), set);
    EXPECT_THROW(GameSettings::GetInt("Unknown"), std::out_of_range);
}

TEST_F(Tuning, ARowTruncatesIntegersAndKeepsItsValueOnBadInput) {
    OpenPanel();
    EXPECT_EQ(Get<VariableField>("Fog").valueInputField->GetText(), "True");
    EXPECT_EQ(Get<VariableField>("Motto").valueInputField->GetText(), "fast, then faster");
    auto& row = Get<VariableField>("Laps");
    // Laps is an integer, so 7.7 is cut to 7 and not rounded to 8.
    row.valueSlider->SetValue(7.7f);
    EXPECT_EQ(row.valueInputField->GetText(), "7");
    // A lone minus sign is no number; confirming it must bring back the last good value.
    row.valueInputField->SetText("-");
    row.valueInputField->BeginEditing();
    Press(Key::Return);
    EXPECT_EQ(row.valueInputField->GetText(), "7");
    EXPECT_EQ(GameSettings::GetInt("Laps"), 7);
}

TEST_F(Tuning, SetsAreSavedLoadedAndDeletedUnderPlainNamesOnly) {
    const auto file = dataFolder.Path() / "wet.txt";
    OpenPanel();
    TapInTurn({"Save", "FileName"});
    Type("../wet");
    // A name with a path in it leaves the action button out of reach, so nothing can be written
    // outside the data folder this way.
    EXPECT_THAT(Reachable(), testing::Not(testing::Contains("Action")));
    Get<InputField>("FileName").SetText("wet");
    TapInTurn({"Action"});
    EXPECT_EQ(ReadFile(file), GameSettings::Serialize());

    // Changes the value in memory but not in the file, so loading has something to bring back: 3
    // instead of 8.
    GameSettings::Deserialize("Laps, 8");
    TapInTurn({"Save", "Action"});
    EXPECT_EQ(Get<Text>("Question").GetText(), "Aare you sure to overwrite\nwet?");
    TapInTurn({"Cancel"});
    Get<FileBrowserPanel>("Files").Hide();
    RunSeconds(0.5f);
    TapInTurn({"Load", "wet"});
    EXPECT_EQ(Get<VariableField>("Laps").valueSlider->Value(), 3);

    TapInTurn({"Delete", "Action"});
    // The action merely asks; the file goes after the confirmation.
    EXPECT_TRUE(std::filesystem::exists(file));
    TapInTurn({"Confirm"});
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace Framework
