/*
 * Draws the roster sheets, photographs each track layout from a race under the autopilot, and
 * plays the gallery's scripts, checking the screen after each of their shots. Each layout and
 * script has a driver of its own on a new temporary data folder, so none sees what another has
 * left behind. Cut-off controls and overflowing labels go to the error log and do not stop a
 * script.
 */
#include "drive/Gallery.h"

#include "drive/Race.h"
#include "drive/Roster.h"
#include "drive/Script.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Queries.h"
#include "engine/ui/ShownElements.h"
#include "engine/ui/Text.h"
#include "race/flow/RaceManager.h"

namespace ZurazUdez::Drive {
namespace {

// A control that the screen's edge cuts off, where no view that scrolls or clips on purpose holds it.
void CheckControlsOnScreen(std::string_view line) {
    constexpr float kSlackPixels = 2;
    const Rect screen{{0, 0}, Shared<Screen>().size};
    // On a screen 1920 wide this reaches from -2 to 1922, so a control that ends at 1921 passes
    // and one that ends at 1925 is logged.
    const Rect roomy{screen.min - kSlackPixels, screen.max + kSlackPixels};
    const std::vector<ShownElement> shown = ShownOnScreen();
    for (const ReachableControl& control : ReachableControls()) {
        const auto element = std::ranges::find(shown, control.object, &ShownElement::object);
        // A clip other than the whole screen means that some view cuts the control off, as a list
        // does with its items.
        if (element == shown.end() || element->clip != screen) continue;
        const Rect box = WorldBox(*element->object, element->area);
        // The intersection equals the box only if the box lies wholly inside.
        if (box.Intersection(roomy) != box) {
            Log::Error("{}: {} lies partly off the screen", line, control.object->Path());
        }
    }
}

void RunScript(DriverOptions options, const std::filesystem::path& file, const std::filesystem::path& folder) {
    const std::string text = ReadFile(file).value();
    if (!text.starts_with("#! new")) options.save = ProjectFolder() / "tests/fixtures/veteran.pimbo";
    // An empty folder makes the driver take a temporary one. The veteran's save needs that, as the
    // driver refuses a folder that already holds a save.
    options.game.dataFolder.clear();

    Driver driver(options);
    Script script(driver);
    script.pictureFolder = folder;
    script.scriptFolder = file.parent_path();
    script.mayCallMethods = true;
    for (const std::string_view line : Split(text, '\n')) {
        script.Execute(line);
        // The checks follow the shot with no frame run here in between, so they judge what was
        // photographed.
        if (!line.starts_with("shot ")) continue;
        CheckControlsOnScreen(line);
        for (Text* label : VisibleTexts()) {
            if (!label->Fits()) Log::Error("{}: \"{}\" overflows {}", line, label->GetText(), label->Object().Path());
        }
    }
}

void ShootLayout(DriverOptions options, ETracks track, ETrackVariation variation, const std::filesystem::path& file) {
    // Each of a track's layouts shows another part of the lap.
    constexpr float kFirstSeconds = 4, kMoreSeconds = 10;
    options.game.dataFolder.clear();
    Driver driver(options);
    LaunchRace(driver, {.track = track, .variation = variation});
    // Switched on before the start, so that the car is driven from the first moment.
    driver.SetAutopilot(true);
    driver.Until([] { return RaceManager::Current()->HasGameStarted(); }, "the start");
    // The variation's value sets the wait: 0 gives 4 seconds, 1 gives 14 and 2 gives 24.
    driver.Wait(kFirstSeconds + kMoreSeconds * static_cast<int>(variation));
    driver.Shoot(file);
}

}  // namespace

void MakeGallery(const DriverOptions& options, const std::filesystem::path& folder, std::string_view only) {
    if (Contains("Roster", only)) {
        // Not handed on, but it keeps the game running while the sheets are drawn.
        const Driver driver(options);
        DrawRosterSheets(folder);
    }
    for (const ETracks track : EnumValues<ETracks>()) {
        for (const ETrackVariation variation : EnumValues<ETrackVariation>()) {
            const std::string name = fmt::format("Layout-{}-{}", EnumName(track), EnumName(variation));
            if (Contains(name, only)) ShootLayout(options, track, variation, folder / (name + ".png"));
        }
    }
    const std::filesystem::directory_iterator files(ProjectFolder() / "tools/drive/gallery");
    // A directory is listed in no fixed order; the set sorts the paths, so scripts run in the same
    // order each time.
    for (const std::filesystem::path& file : std::set<std::filesystem::path>(begin(files), end(files))) {
        if (file.extension() != ".drive" || !Contains(file.stem().native(), only)) continue;
        // This guards the scripts only: a failure in a layout above ends the whole call.
        try {
            RunScript(options, file, folder);
        } catch (const std::exception& error) {
            Log::Error("{}: {}", file.filename().native(), error.what());
        }
    }
}

}  // namespace ZurazUdez::Drive
