/*
 * Spreads a list of leaders over a fixed set of rows; the texts are found by child position, so
 * reordering a row's children breaks it.
 */
#include "progression/championship/WSC_TopRank.h"

#include "engine/ui/Text.h"

namespace ZurazUdez {

const Registered<WSC_TopRank> registered;

void WSC_TopRank::Fill(std::span<const Ref<WSC_TopRank>> rows, std::span<const Info> leaders) {
    for (size_t i = 0; i < rows.size(); ++i) {
        // With ten rows and three leaders, rows 0 to 2 are filled and rows 3 to 9 hidden.
        rows[i]->Object().SetActive(i < leaders.size());
        if (i < leaders.size()) rows[i]->SetRankInfo(leaders[i].name, leaders[i].score);
    }
}

void WSC_TopRank::SetRankInfo(std::string_view name, std::string_view time) {
    Text& displayName = Object().Children().at(1)->RequireComponent<Text>();
    Text& totalTime = Object().Children().at(2)->RequireComponent<Text>();
    displayName.SetText(name);
    totalTime.SetText(time);
}

}  // namespace ZurazUdez
