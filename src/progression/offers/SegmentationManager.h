// The popup of the offers that are aimed at a segment of the players, as far as declining one goes.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/scene/Component.h"

namespace ZurazUdez {

class SegmentationManager : public Component {
public:
    static constexpr int kNoOffer = 0, kStarterOffer = 2;
    // The preference that exists once the starter offer's ad has paid its gems; later ones pay coins.
    static constexpr std::string_view kRewardedKey = "S2_Rewarded";

    static void Describe(Schema<SegmentationManager>& schema);

    // Declining the starter offer leads to its rewarded ad; declining any other closes the popup.
    void RejectOffer();
    // The first segment's offer comes at most once in fifteen days.
    bool IsFirstSegmentDue() const;
    void RestartFirstSegment();

    int currentOffer = kNoOffer;

private:
    Ref<SceneObject> root, offerView, rewardedAdView, coinPicture, gemPicture;
};

}  // namespace ZurazUdez
