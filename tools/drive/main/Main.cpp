// zuraz-drive: the game run by a script, with no display. docs/driver.md describes it.
#include <CLI/CLI.hpp>
#include <fstream>

#include "drive/Campaign.h"
#include "drive/Check.h"
#include "drive/Gallery.h"
#include "drive/Monkey.h"
#include "drive/Race.h"
#include "drive/Script.h"

namespace ZurazUdez::Drive {
namespace {

// One line for each answer. Bytes that are not valid UTF-8 are replaced, where the default would
// throw, and the flush lets a program at the other end of a pipe read each answer before the next
// command.
void Print(const Json& answer) {
    fmt::print("{}\n", answer.dump(-1, ' ', false, Json::error_handler_t::replace));
    std::fflush(stdout);
}

// Keys in `rest` win over those in `first`, so what `first` holds is only a default: a script's
// answer that has its own "ok" replaces the true given here.
void PrintAfter(Json first, const Json& rest) {
    first.update(rest);
    Print(first);
}

// An empty path means standard input; the file stream is then left unopened and unread. The script
// holds on to the driver, so the driver is declared first and outlives it.
void RunScript(const DriverOptions& options, const std::filesystem::path& path) {
    std::ifstream file(path);
    Driver driver(options);
    Script script(driver);
    script.scriptFolder = path.parent_path();
    script.Run(path.empty() ? std::cin : file, [](const Json& answer) { PrintAfter({{"ok", true}}, answer); });
}

void RunCheck(const DriverOptions& options) {
    const Driver driver(options);
    // Counted before the line below reads ErrorCount, so that errors logged by the check are in
    // the total. As two arguments of one call, their order would not be fixed.
    const Json counts = CheckContent();
    PrintAfter({{"errors", Log::ErrorCount()}}, counts);
}

void RunOneRace(const DriverOptions& options, const RaceOptions& race) {
    Driver driver(options);
    Print(RunRace(driver, race));
}

// Offers the enum's member names as the only values. The check runs before `store`, so ParseEnum
// gets a name that it knows and its result can be dereferenced. `value` is held by reference and
// must live until parsing is over.
template <class Enum>
CLI::Option* AddEnumOption(CLI::App& app, const std::string& name, Enum& value) {
    std::vector<std::string> names;
    for (const EnumMember& member : EnumMembers<Enum>()) names.emplace_back(member.name);
    const auto store = [&value](const std::string& chosen) { value = *ParseEnum<Enum>(chosen); };
    return app.add_option_function<std::string>(name, store)->check(CLI::IsMember(names));
}

void AddSkillOption(CLI::App& app, Skill& skill) {
    app.add_flag_callback(
        "--beginner", [&skill] { skill = Skill::Beginner; }, "Steer coarsely, and never drift");
}

// The options write straight into `sweep` while the command line is parsed, so it has to outlive
// the call to parse; Main keeps it as a local. An option that is not given leaves its default
// alone.
void AddSweepOptions(CLI::App& app, SweepOptions& sweep) {
    app.add_option("--tries", sweep.tries, "The goes that a race has at earning a barrel")->check(CLI::PositiveNumber);
    app.add_option_function<size_t>(
           "--cups", [&](size_t count) { sweep.count = count; }, "Only so many")
        ->check(CLI::Range(1, EnumCount<ECups>()));
    AddEnumOption(app, "--from", sweep.first)->description("Start at this cup");
    AddSkillOption(app, sweep.skill);
}

void AddRaceOptions(CLI::App& app, RaceOptions& race) {
    AddEnumOption(app, "--track", race.track)->required();
    // Counted from 1 on the command line and from 0 in the enum: 1 gives ETrackVariation(0).
    app.add_option_function<int>("--variation", [&](int number) { race.variation = ETrackVariation(number - 1); })
        ->check(CLI::Range(1, EnumCount<ETrackVariation>()));
    AddEnumOption(app, "--mode", race.mode);
    app.add_option("--difficulty", race.difficulty)->check(CLI::Range(0.f, 1.f))->capture_default_str();
    // The exclamation mark makes a flag that stores false, so giving --hands-off turns autopilot
    // off.
    app.add_flag("!--hands-off", race.autopilot, "Leave the controls alone");
    AddSkillOption(app, race.skill);
    app.add_flag("--draw", race.draw, "Draw and time every frame");
    app.add_option("--shots", race.shots, "A folder for a picture every 5 s");
}

void AddOptions(CLI::App& app, DriverOptions& options) {
    options.game.AddTo(app);
    app.add_option("--seed", options.seed, "Starts the random numbers")->capture_default_str();
    app.add_option("--date", options.date, "Starts the wall clock, such as 2027-01-06T10:00:00Z");
    app.add_option("--language", options.language, "The system's language")->check(CLI::IsMember({"ES", "EN", "PT"}));
    app.add_flag("--realtime", options.realtime, "Run at a player's pace");
    app.add_option("--record", options.record, "Save the sound as a WAV file");
    app.add_flag_callback(
        "--verbose", [] { Log::SetThreshold(Log::Level::Debug); }, "Log the debug lines too");
    app.add_option("--save", options.save, "A save file to start with")->check(CLI::ExistingFile);
    app.add_option_function<std::string>(
           "--storage-fault",
           [&options](const std::string& text) {
               // This option and --storage-kill fill the same optional struct. The plan replaces
               // it whole, so killAt is put aside first and put back after; otherwise a kill that
               // was set earlier would be lost. A text that does not parse is reported as a
               // mistake in the command line.
               const auto plan = StorageFaults::ParseFailure(text);
               if (!plan) throw CLI::ValidationError("--storage-fault", "N:ENOSPC or N:EIO, and :always for good");
               const int killAt = options.storageFaults ? options.storageFaults->killAt : 0;
               options.storageFaults = *plan;
               options.storageFaults->killAt = killAt;
           },
           "Fail the Nth write, fsync or rename of a file, once or for good")
        ->type_name("N:ENOSPC|N:EIO[:always]");
    app.add_option_function<int>(
           "--storage-kill",
           [&options](int call) {
               // Creates the struct only if --storage-fault has not, so that a failure already
               // planned stays beside the kill.
               if (!options.storageFaults) options.storageFaults.emplace();
               options.storageFaults->killAt = call;
           },
           "End with SIGKILL just before the Nth write, fsync or rename of a file")
        ->check(CLI::PositiveNumber)
        ->type_name("N");
}

int Main(int argc, char** argv) {
    CLI::App app("Runs Zuraz Udez with no display, for tests, pictures and measurements.", "zuraz-drive");
    // Exactly one subcommand must be given. Subcommands take over the fallthrough setting when
    // they are added, so it is set before them; it lets the shared options follow the subcommand's
    // name too, as in "race --seed 5".
    app.require_subcommand(1)->fallthrough();
    DriverOptions options;
    AddOptions(app, options);

    std::filesystem::path file;
    auto* script = app.add_subcommand("script", "Follow the commands of a file, or of standard input");
    script->add_option("FILE", file)->check(CLI::ExistingFile);
    // Runs from within parse, but only once the whole command line has been read, so `options` is
    // complete even when shared options come after the subcommand.
    script->callback([&] { RunScript(options, file); });

    // Used by both gallery and monkey, which cannot clash since only one subcommand runs.
    std::filesystem::path folder;
    std::string only;
    auto* gallery = app.add_subcommand("gallery", "Photograph every screen, track and model");
    gallery->add_option("DIR", folder)->required();
    gallery->add_option("--only", only, "Only the sections whose names contain this");
    gallery->callback([&] {
        MakeGallery(options, folder, only);
        Print({{"errors", Log::ErrorCount()}});
    });

    RaceOptions raceOptions;
    auto* race = app.add_subcommand("race", "Drive one race on autopilot, and report on it");
    AddRaceOptions(*race, raceOptions);
    race->callback([&] { RunOneRace(options, raceOptions); });

    SweepOptions sweep;
    auto* campaign = app.add_subcommand("campaign", "Drive every race of the campaign on autopilot");
    AddSweepOptions(*campaign, sweep);
    campaign->callback([&] { SweepCampaign(options, sweep, Print); });

    int actions = 0;
    auto* monkey = app.add_subcommand("monkey", "Play at random, looking for errors and dead ends");
    monkey->add_option("--actions", actions)->required();
    monkey->add_option("--shots", folder, "A folder for a picture of where it gets stuck");
    monkey->callback([&] {
        // The driver is made here and not in Main, so that asking for help or mistyping an option
        // starts nothing.
        Driver driver(options);
        Print(RunMonkey(driver, actions, folder));
    });

    app.add_subcommand("check", "Load all content and look for faults")->callback([&] { RunCheck(options); });

    try {
        // Both reads the options and does the chosen work, so what a run throws arrives at the
        // handlers below too.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Must come before the handler for std::exception, from which ParseError descends. A
        // request for help also arrives here, and exit prints the text and returns 0 for it.
        return app.exit(error);
    } catch (const std::exception& error) {
        // A run that fails still ends in a line of JSON, so that a reader of the output need not
        // parse anything else.
        Print({{"ok", false}, {"error", error.what()}});
        return EXIT_FAILURE;
    }
    // A run that got to its end still counts as failed if anything logged an error on the way.
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace ZurazUdez::Drive

int main(int argc, char** argv) {
    return ZurazUdez::Drive::Main(argc, argv);
}
