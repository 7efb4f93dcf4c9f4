// The keys of the properties that the players of a room share, and the sheet of the arena's texts.
#pragma once

#include <string_view>

namespace ZurazUdez::MultiPlayer::inline ZurazUdezMultiplayerConstants {

// Of a player. The icon is a place in the roster's characters.
inline constexpr char PLAYER_ICON_INDEX_KEY[] = "PlayerIconIndex";
inline constexpr char PLAYER_READY[] = "IsPlayerReady";
inline constexpr char PLAYER_LIVES[] = "PlayerLives";
inline constexpr char PLAYER_LOADED_LEVEL[] = "PlayerLoadedLevel";
inline constexpr int PLAYER_MAX_LIVES = 3;
inline constexpr char kScoreKey[] = "score";
// The float 0 until their kart explodes, and then the shared clock's time as a double.
inline constexpr char kDeathTimeKey[] = "deathTime";
inline constexpr char kDeadKey[] = "dead";

// Of a room. All count the seconds survived from the same start, so that all show the same figures.
inline constexpr char kArenaIndexKey[] = "arenaIndex";
inline constexpr char kStartTimeKey[] = "startTime";

inline constexpr std::string_view kArenaSheet = "ARENA";

}  // namespace ZurazUdez::MultiPlayer::inline ZurazUdezMultiplayerConstants
