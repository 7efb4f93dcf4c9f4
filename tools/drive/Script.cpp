/*
 * Turns lines of text into actions on the driver and answers in JSON. Execute splits a line into
 * Words, looks up the handler by the first word and lets it take its arguments in order; words
 * left over are an error. ReadCondition builds the tests that until and expect share, drawing on
 * the loaded scenes, the screen and the save. Failures travel as exceptions, and Run puts the line
 * number before them. Include runs another file through a copy of the script on the same driver.
 */
#include "drive/Script.h"

#include <fmt/args.h>

#include <fstream>
#include <iomanip>

#include "app/save/DataManager.h"
#include "app/save/SaveFormat.h"
#include "engine/core/DateTime.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Queries.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "modes/launch/RaceLoader.h"
#include "race/flow/TrackData.h"

namespace ZurazUdez::Drive {
namespace {

constexpr std::string_view kSavePrefix = "save.";

// An empty object rather than null, so that Run still reports a command that has nothing to tell.
Json Done() {
    return Json::object();
}

// "PlayerLevelData.cupsProgress.0.cupID". Null when the save has no such value.
Json SavedValue(std::string_view path) {
    const Json save = SaveToJson(DataManager::LocalData());
    // The dots become slashes, giving "/PlayerLevelData/cupsProgress/0/cupID". A key that itself
    // holds a dot cannot be reached.
    const Json::json_pointer pointer("/" + ReplaceAll(path, ".", "/"));
    return save.contains(pointer) ? save[pointer] : Json();
}

bool Compare(const Json& actual, std::string_view relation, const std::string& text) {
    // A saved string is compared as text, so a stored "10" matches the word 10. Otherwise the word
    // is read as JSON if it can be, and 10 becomes a number. A missing value is null and so equals
    // the word null.
    const Json wanted = actual.is_string() || !Json::accept(text) ? Json(text) : Json::parse(text);
    if (relation == "!=") return actual != wanted;
    if (relation.empty()) return actual == wanted;
    // Order is defined for numbers only. A missing value therefore fails "<" and ">=" alike,
    // though it passes "!=" against a number.
    if (!actual.is_number() || !wanted.is_number()) return false;
    // The first character picks the direction and a closing "=" lets equality in: 5 "<=" 5 holds
    // by the first half, 4 "<=" 5 by the second.
    return (relation.ends_with('=') && actual == wanted) || (relation[0] == '<' ? actual < wanted : actual > wanted);
}

// "HUD HUD_LAP 1 3": the text of a key of a sheet in the game's language, with its arguments filled in.
std::string Said(std::string_view claim) {
    const std::vector<std::string_view> words = Split(claim, ' ');
    if (words.size() < 2) throw Failure(fmt::format("'{}' is not a sheet and a key", claim));
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    // Arguments go in as strings, so a text whose placeholder asks for a number format makes the
    // formatting throw.
    for (const std::string_view word : std::span(words).subspan(2)) arguments.push_back(std::string(word));
    return fmt::vformat(Localization::GetLocalizedString(words[1], words[0]), arguments);
}

Component& ComponentOn(const SceneObject& object, std::string_view type) {
    for (Component* component : object.Components()) {
        // The first match wins, and naming a base type finds a component derived from it.
        if (component->Type().IsOrInherits(type)) return *component;
    }
    throw Failure(fmt::format("{} has no {}", object.Path(), type));
}

}  // namespace

// The words of a line, taken one by one. Double quotes hold a word with blanks together, and # starts a comment.
class Script::Words {
public:
    explicit Words(std::string_view line) {
        std::istringstream stream{std::string(line)};
        // A # counts only where a word would begin, so a#b stays whole and a quoted "#1" is kept.
        // Blanks must be skipped before the peek, or the # after a blank would be missed.
        for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
    }

    size_t Left() const { return words.size() - next; }
    std::string_view Peek() const { return Left() > 0 ? std::string_view(words[next]) : ""; }
    std::string Rest() const { return fmt::format("{}", fmt::join(std::span(words).subspan(next), " ")); }
    void SkipRest() { next = words.size(); }

    // The reference stays valid as further words are taken, because the list does not change after
    // construction. Handlers rely on this when they hold a name and read on.
    const std::string& Take() {
        if (Left() == 0) throw Failure("the command needs more words");
        return words[next++];
    }

    double TakeNumber() {
        const std::string& word = Take();
        const auto number = ParseNumber<double>(word);
        if (!number) throw Failure(fmt::format("'{}' is not a number", word));
        return *number;
    }

    // The optional last word of a command, so it has to be taken after all the others.
    float TakePatience() { return Left() > 0 ? static_cast<float>(TakeNumber()) : Driver::kPatience; }
    // Braces fix the order of evaluation from left to right, so x is read before y; the arguments
    // of a plain call could be read in either order.
    Vec2 TakePoint() { return Vec2{TakeNumber(), TakeNumber()}; }

    bool TakeSwitch() {
        const std::string& word = Take();
        if (word != "on" && word != "off") throw Failure("expected on or off");
        return word == "on";
    }

private:
    std::vector<std::string> words;
    size_t next = 0;
};

Json Script::Execute(std::string_view line) {
    static const StringMap<Json (Script::*)(Words&)> kCommands{
        {"wait", &Script::Wait},         {"until", &Script::Until},
        {"controls", &Script::Controls}, {"texts", &Script::Texts},
        {"tap", &Script::Tap},           {"press", &Script::Press},
        {"drag", &Script::Drag},         {"type", &Script::Type},
        {"key", &Script::SendKey},       {"focus", &Script::Focus},
        {"drop", &Script::Drop},         {"clock", &Script::Clock},
        {"home", &Script::Home},         {"restart", &Script::Restart},
        {"save", &Script::Save},         {"get", &Script::Get},
        {"expect", &Script::Expect},     {"shot", &Script::Shot},
        {"include", &Script::Include},   {"call", &Script::Call},
        {"launch", &Script::Launch},     {"autopilot", &Script::SwitchAutopilot}};

    Words words(line);
    // Null marks a blank line or a mere comment, for which Run gives no answer.
    if (words.Left() == 0) return nullptr;
    const auto command = kCommands.find(words.Peek());
    if (command == kCommands.end()) throw Failure(fmt::format("unknown command '{}'", words.Peek()));
    words.Take();
    Json answer = (this->*command->second)(words);
    // This is found only after the handler has run, so the command has already had its effect when
    // the line fails.
    if (words.Left() > 0) throw Failure(fmt::format("'{}' is too much; quote a name with blanks", words.Rest()));
    return answer;
}

void Script::Run(std::istream& lines, const std::function<void(const Json&)>& onAnswer) {
    int number = 0;
    // The number goes up before the line is read, so the first line is 1 and blank lines count
    // too.
    for (std::string line; ++number, std::getline(lines, line);) {
        try {
            const Json answer = Execute(line);
            if (onAnswer && !answer.is_null()) onAnswer(answer);
        } catch (const std::exception& error) {
            throw Failure(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

// The test it returns is called later and perhaps many times, so it holds copies of the words and
// looks at the game afresh on each call. Only the words that belong to the condition are taken,
// which leaves the patience of until in place.
std::function<bool()> Script::ReadCondition(Words& words) {
    const std::string kind = words.Take();
    // Reads the rest as a condition of its own and turns it round, as in "no scene Lobby".
    if (kind == "no") return std::not_fn(ReadCondition(words));
    if (kind.starts_with(kSavePrefix)) {
        // Without a relation, Compare gets an empty one and tests for equality, so "save.coins 10"
        // means equal to 10.
        const bool hasRelation = std::set<std::string_view>{"<", "<=", ">", ">=", "!="}.contains(words.Peek());
        const std::string relation = hasRelation ? words.Take() : "";
        return [=, wanted = words.Take()] {
            return Compare(SavedValue(kind.substr(kSavePrefix.size())), relation, wanted);
        };
    }
    const std::string name = words.Take();
    if (kind == "scene") return [=] { return Scenes::IsLoaded(name); };
    if (kind == "control") return [=, this] { return driver.CanReach(name); };
    if (kind == "text") return [=, this] { return driver.Shows(name); };
    // The sheet, key and arguments form one quoted word. The text is looked up once, in the
    // language in use when the line is read.
    if (kind == "says") return [this, text = Said(name)] { return driver.Shows(text); };
    throw Failure(fmt::format("expected scene, control, text, says or save.PATH, not '{}'", kind));
}

Json Script::Wait(Words& words) {
    driver.Wait(static_cast<float>(words.TakeNumber()));
    return Done();
}

Json Script::Until(Words& words) {
    // Taken before the condition uses up the words. It therefore names the patience as well, if
    // one is given.
    const std::string what = words.Rest();
    const auto condition = ReadCondition(words);
    driver.Until(condition, what, words.TakePatience());
    return Done();
}

// Tests once and does not wait, unlike until.
Json Script::Expect(Words& words) {
    const std::string what = words.Rest(), subject(words.Peek());
    if (ReadCondition(words)()) return Done();
    // After "no" the first word is not the save path, so such a claim fails without showing the
    // saved value.
    if (!subject.starts_with(kSavePrefix)) throw Failure("expected " + what);
    throw Failure(
        fmt::format("expected {}, but it is {}", what, SavedValue(subject.substr(kSavePrefix.size())).dump()));
}

Json Script::Controls(Words&) {
    Json controls = Json::array();
    for (const ReachableControl& control : ReachableControls()) {
        const Vec2i corner = Driver::Flipped({control.box.min.x, control.box.max.y}), size = control.box.Size();
        controls.push_back({{"name", control.object->Name()},
                            {"path", control.object->Path()},
                            {"text", control.text},
                            {"rect", {corner.x, corner.y, size.x, size.y}}});
    }
    return {{"scene", Scenes::ActiveName()}, {"controls", std::move(controls)}};
}

Json Script::Texts(Words&) {
    Json texts = Json::array();
    for (Text* label : VisibleTexts()) {
        texts.push_back({{"path", label->Object().Path()}, {"text", label->GetText()}, {"fits", label->Fits()}});
    }
    return {{"texts", std::move(texts)}};
}

Json Script::Tap(Words& words) {
    // Two words are a point and one is a name, so a name with a blank needs quotes.
    if (words.Left() == 2) {
        driver.TapAt(words.TakePoint());
    } else {
        driver.Tap(words.Take());
    }
    return Done();
}

Json Script::Press(Words& words) {
    const std::string& control = words.Take();
    driver.Press(control, words.TakePatience());
    return Done();
}

Json Script::Drag(Words& words) {
    // Taken in a statement of its own, since two calls among the arguments below could run in
    // either order.
    const Vec2 from = words.TakePoint();
    driver.Drag(from, words.TakePoint());
    return Done();
}

Json Script::Type(Words& words) {
    // Words are joined by single blanks, so wider gaps survive only inside quotes. The rest is
    // then skipped, or Execute would reject it as left over.
    driver.Send(TextEvent{words.Rest()});
    words.SkipRest();
    return Done();
}

Json Script::SendKey(Words& words) {
    const std::string& name = words.Take();
    // A single letter may be written small: "a" is looked up as "A". Longer names must match as
    // they stand.
    const auto key = ParseEnum<Key>(name.size() == 1 ? ToUpper(name) : name);
    if (!key) throw Failure(fmt::format("unknown key '{}'", name));
    const std::string& action = words.Take();
    if (action == "press") {
        driver.PressKey(*key);
    } else if (action == "down" || action == "up") {
        // Sends just one half of a press, so a key can be held down while other commands run.
        driver.Send(KeyEvent{action == "down" ? KeyEvent::Action::Down : KeyEvent::Action::Up, *key});
    } else {
        throw Failure("expected down, up or press");
    }
    return Done();
}

Json Script::Focus(Words& words) {
    driver.Send(FocusEvent{words.TakeSwitch()});
    return Done();
}

Json Script::SwitchAutopilot(Words& words) {
    if (words.Peek() == "beginner") {
        words.Take();
        driver.SetAutopilot(true, Skill::Beginner);
        return Done();
    }
    driver.SetAutopilot(words.TakeSwitch());
    return Done();
}

Json Script::Drop(Words& words) {
    driver.Send(FileDropEvent{words.Take()});
    return Done();
}

Json Script::Clock(Words& words) {
    using namespace std::chrono;
    if (const auto day = ParseEnum<DayOfWeek>(words.Peek())) {
        words.Take();
        const auto tomorrow = floor<days>(WallClock::Now()) + days(1);
        // The difference of two weekdays is 0 to 6 days, so the clock lands at 10:00 on the next
        // such day and never on today. On a Wednesday, asking for Wednesday gives Thursday plus 6
        // days. weekday counts Sunday as 0, and DayOfWeek must number its days likewise.
        WallClock::Set(tomorrow + (weekday(static_cast<unsigned>(*day)) - weekday(tomorrow)) + 10h);
    } else {
        // Any other word must be a number of seconds, which may have a fraction.
        WallClock::Advance(round<microseconds>(duration<double>(words.TakeNumber())));
    }
    return Done();
}

Json Script::Home(Words&) {
    driver.ReachHome();
    return Done();
}

Json Script::Restart(Words&) {
    driver.Restart();
    return Done();
}

Json Script::Save(Words&) {
    return {{"save", SaveToJson(DataManager::LocalData())}};
}

Json Script::Get(Words& words) {
    const SceneObject& object = Driver::FindByPath(words.Take());
    const std::string& type = words.Take();
    const std::string& field = words.Take();
    // The pose is read from the object itself and not looked up among its components. An unknown
    // field in either branch falls through to the failure at the end.
    if (type == "Transform") {
        const Transform& pose = object.Pose();
        const StringMap<Vec3> values{
            {"position", pose.Position()}, {"rotation", pose.EulerAngles()}, {"scale", pose.Scale()}};
        if (values.contains(field)) return {{"value", Json::parse(InspectValue(values.at(field)))}};
    } else {
        Component& component = ComponentOn(object, type);
        // The cast to void* gives the address of the whole object, whichever base the reference is
        // to.
        const auto value = component.Type().InspectField(dynamic_cast<void*>(&component), field);
        if (value) return {{"value", Json::parse(*value)}};
    }
    throw Failure(fmt::format("{} has no field '{}'", type, field));
}

Json Script::Shot(Words& words) {
    driver.Shoot(pictureFolder / words.Take());
    return Done();
}

Json Script::Include(Words& words) {
    const std::filesystem::path path = scriptFolder / words.Take();
    std::ifstream file(path);
    if (!file) throw Failure(path.string() + " cannot be read");
    // The copy keeps the picture folder and the permission to call methods. Only its script folder
    // changes, so nested includes are relative to the file that names them, while this script's
    // folder stays as it was.
    Script inner = *this;
    inner.scriptFolder = path.parent_path();
    // No callback is passed, so the answers of an included file are dropped and only its failures
    // come out.
    inner.Run(file);
    return Done();
}

Json Script::Launch(Words& words) {
    if (!mayCallMethods) throw Failure("only the gallery may launch a race");
    const auto track = ReadValue<ETracks>(Node::Scalar(words.Take()));
    const auto mode = ReadValue<ERaceMode>(Node::Scalar(words.Take()));
    // The cup is optional, and without it the race counts under the custom race's ID.
    const std::string cupID = words.Left() > 0 ? words.Take() : std::string(kCustomRaceCupID);
    RaceLoader::Instance()->SetupRace(QuickMode::SingleRace, track, ETrackVariation::Original, mode, true,
                                      RaceLoader::kDefaultLapTime, RaceLoader::kDefaultClockBonus,
                                      RaceLoader::kDefaultDifficulty, cupID, 0);
    return Done();
}

Json Script::Call(Words& words) {
    if (!mayCallMethods) throw Failure("only the gallery may call methods");
    SceneObject& object = Driver::FindByPath(words.Take());
    Component& component = ComponentOn(object, words.Take());
    const Method* method = component.Type().FindMethod(words.Take());
    if (!method) throw Failure(component.Type().name + " has no such method");
    const LoadContext context{&object, &object.Root()};
    // A word is taken only when the method reads an argument. One given to a method without any is
    // reported by Execute after the call has been made.
    method->call(component,
                 method->readArgument ? method->readArgument(Node::Scalar(words.Take()), context) : Argument());
    return Done();
}

}  // namespace ZurazUdez::Drive
