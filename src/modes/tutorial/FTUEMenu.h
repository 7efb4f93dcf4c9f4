// The menu tutorial: after the tutorial race, one lesson per visit to the main menu, chosen by the save's tutorial
// progress. Each lesson shows its hints in turn, waits for each to be closed, then pays its reward and saves.
#pragma once

#include "engine/scene/Component.h"

namespace Framework::inline UI {
class Panel;
}

namespace ZurazUdez {

class FTUEButton;
class SignInManager;
class TeamManager;
class WeeklyRewardManager;

class FTUEMenu : public Component {
public:
    // The order of `panels`.
    enum class EFTUEPanel {
        CupSelect,
        TrackSelect,
        GetCardPack,
        WaitToOpenCard,
        GetCoins,
        OpenCardPack,
        Upgrade,
        Team,
        UpgradeButton,
        UpgradeVelocity,
        UpgradeVelocityConfirmation,
        GetGems,
        StoreButton,
        BuyCardPack,
        BuyCardPackButton,
        Avatar_TeamView,
        Avatar_EditButton,
        Avatar_TutorialText,
        Avatar_SelectHair,
        Avatar_EquipItem,
        Avatar_SaveChanges,
        Events_EventView,
        Kart_EditButton,
        Kart_TutorialNext,
        Kart_SelectSticker,
        Kart_SaveChanges,
        Kart_TabToParticles,
        Kart_TutorialParticles,
        SelectCard,
    };
    static constexpr size_t kPanelCount = 29;

    static void Describe(Schema<FTUEMenu>& schema);

    // After the first counted finish of the first cup's last race, once the rest is done.
    void RunEventTutorial() { StartRoutine(EventTutorial()); }

private:
    void OnStart() override;

    Routine RunSteps();
    Routine PlayFirstTrack();
    Routine ExplainCardsAndGiftCoins();
    Routine OpenCardPack();
    Routine LevelUpTulso();
    Routine GiftGems();
    Routine ExplainStore();
    Routine ExplainCustomization();
    Routine EventTutorial();

    // Shows the hint and waits until it has been closed.
    Routine ShowHint(EFTUEPanel hint);
    // Whether closing the hint pressed the control that it points at. When it did not, nothing waits for what that
    // control opens: the lesson goes on.
    bool PressedControl(EFTUEPanel hint) const;
    Panel& PanelOf(EFTUEPanel hint) const { return *panels[static_cast<size_t>(hint)]; }
    FTUEButton& SpotOf(EFTUEPanel hint) const;
    void Advance(int progress);

    std::array<Ref<Panel>, kPanelCount> panels;
    Ref<SceneObject> trackExitButton;
    Ref<SignInManager> signInPopup;
    Ref<WeeklyRewardManager> calendar;
    Ref<TeamManager> teamView;
};

}  // namespace ZurazUdez
