// One row of time-trial results: a rank, a name and a time.
#pragma once

#include "engine/ui/Text.h"

namespace ZurazUdez {

class GhostLeaderboardEntry : public Component {
public:
    static void Describe(Schema<GhostLeaderboardEntry>& schema);

    void DisplayData(const std::string& rankText, const std::string& name, const std::string& timeText);

private:
    Ref<Text> rank, username, time;
};

}  // namespace ZurazUdez
