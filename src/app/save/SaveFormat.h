// The save as the bytes of its file: one MS-NRBF graph, with no header, version or checksum of the game's own.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace ZurazUdez {

struct SaveGame;

// Writes the dictionaries' texts as they stand: SaveGame::SerializeDictionaries comes first.
std::string EncodeSave(const SaveGame& save);

// Throws std::exception unless the bytes are a save. The result has its dictionaries built, every record that the game
// counts on, and each list of a fixed length at that length.
SaveGame DecodeSave(std::string_view bytes);

// The stored members under their stored names.
Engine::Json SaveToJson(const SaveGame& save);

}  // namespace ZurazUdez
