// The driver's command language: one command a line, each answered by a JSON object. docs/driver.md lists them.
#pragma once

#include <istream>

#include "drive/Driver.h"
#include "engine/core/Json.h"

namespace ZurazUdez::Drive {

class Script {
public:
    explicit Script(Driver& driver) : driver(driver) {}

    // Gives the answer's members besides "ok", or null for a line with no command. Throws when it fails.
    Json Execute(std::string_view line);
    // Every line; a failure's text begins with the line's number.
    void Run(std::istream& lines, const std::function<void(const Json&)>& onAnswer = {});

    // Where `shot` and `include` take relative paths from.
    std::filesystem::path pictureFolder, scriptFolder;
    // Whether `call` and `launch` are allowed: the gallery uses them for the screens that no control opens.
    bool mayCallMethods = false;

private:
    class Words;

    Json Wait(Words& words);
    Json Until(Words& words);
    Json Controls(Words& words);
    Json Texts(Words& words);
    Json Tap(Words& words);
    Json Press(Words& words);
    Json Drag(Words& words);
    Json Type(Words& words);
    Json SendKey(Words& words);
    Json Focus(Words& words);
    Json SwitchAutopilot(Words& words);
    Json Drop(Words& words);
    Json Clock(Words& words);
    Json Home(Words& words);
    Json Restart(Words& words);
    Json Save(Words& words);
    Json Get(Words& words);
    Json Expect(Words& words);
    Json Shot(Words& words);
    Json Include(Words& words);
    Json Call(Words& words);
    Json Launch(Words& words);

    // Reads a claim about the game, such as `scene Lobby` or `save.coins >= 10`.
    std::function<bool()> ReadCondition(Words& words);

    Driver& driver;
};

}  // namespace ZurazUdez::Drive
