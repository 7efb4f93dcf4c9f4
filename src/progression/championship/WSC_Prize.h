// The popup that tells the rank reached in last week's championship or arcade series, and leads to the prize's reveal.
#pragma once

#include "app/wallet/Reward.h"
#include "engine/ui/Text.h"

namespace Engine {
struct AudioClip;
}

namespace ZurazUdez {

class WSC_Prize : public Component {
public:
    static void Describe(Schema<WSC_Prize>& schema);

    // Into the wallet and the lifetime counters. The popup itself pays nothing.
    static void Pay(const std::vector<Reward>& rewards, std::string_view reason);

    void SetPlayerRank(int rank) { playerRank->SetText(fmt::format("#{}", rank)); }
    // Gives way to the reveal of the rewards.
    void SetupView(std::vector<Reward> rewards);

private:
    void OnEnable() override;

    Ref<Text> playerRank;
    std::shared_ptr<AudioClip> festejo;
};

}  // namespace ZurazUdez
