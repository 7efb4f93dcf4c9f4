// The promotion's gift of coins, which a link or a QR code opens and which each installation can claim once.
#pragma once

#include "framework/patterns/MonoSingleton.h"

namespace ZurazUdez {

class GiveawayPopup : public MonoSingleton<GiveawayPopup> {
public:
    static void Describe(Schema<GiveawayPopup>& schema);

    bool IsGiveawayLink(std::string_view link) const { return link.ends_with(suffix); }
    void TriggerGiveawayPopup() { root->SetActive(true); }
    // Opens the popup if the game was opened by the promotion's link.
    void CheckDynamicLink();
    void ClaimGiveaway();

private:
    Ref<SceneObject> root, errorWindow;
    std::string suffix = "/wQpM";
};

}  // namespace ZurazUdez
