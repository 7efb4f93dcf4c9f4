/*
 * Puts three finished texts into the labels of a results row; the caller formats the rank and the
 * time, and a second call replaces the first one's texts.
 */
#include "modes/ghost/GhostLeaderboardEntry.h"

namespace ZurazUdez {

const Registered<GhostLeaderboardEntry> registered;

void GhostLeaderboardEntry::Describe(Schema<GhostLeaderboardEntry>& schema) {
    schema.Required("rank", &GhostLeaderboardEntry::rank)
        .Required("username", &GhostLeaderboardEntry::username)
        .Required("time", &GhostLeaderboardEntry::time);
}

void GhostLeaderboardEntry::DisplayData(const std::string& rankText, const std::string& name,
                                        const std::string& timeText) {
    rank->SetText(rankText);
    username->SetText(name);
    time->SetText(timeText);
}

}  // namespace ZurazUdez
