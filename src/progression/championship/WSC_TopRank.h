// One row of a top-ten table, of the championship or the arcade. Its child 1 is the name and its child 2 the score.
#pragma once

#include <span>

#include "engine/scene/Component.h"

namespace ZurazUdez {

class WSC_TopRank : public Component {
public:
    struct Info {
        std::string name, score;
    };

    // Shows as many of the leaders as there are rows, and hides the rows that are left over.
    static void Fill(std::span<const Ref<WSC_TopRank>> rows, std::span<const Info> leaders);

    void SetRankInfo(std::string_view name, std::string_view time);
};

}  // namespace ZurazUdez
