/*
 * Builds the campaign's list of cups once the menu starts, and moves each cup from locked through
 * ready to open. ShowCups drives it: it settles the race on the ticket, counts the player's
 * barrels, builds a card for each cup against that count, then scrolls to a cup and may show the
 * list. Each card's press is wired to its state, and UnlockCup rewires it. Cards, cups and
 * placeholders share one index, so their orders must agree.
 */
#include "modes/cups/CupSystem.h"

#include "app/analytics/AnalyticsManager.h"
#include "app/menu/BackStack.h"
#include "app/menu/MenuManager.h"
#include "framework/events/EventManager.h"
#include "framework/localization/Localization.h"
#include "framework/ui/extensions/UIExtensions.h"
#include "modes/cups/CupObj.h"
#include "modes/cups/TrackObj.h"
#include "modes/quickrace/QuickRace.h"
#include "progression/hub/LevelManager.h"
#include "progression/hub/TeamIcons.h"
#include "race/flow/TrackData.h"

namespace ZurazUdez {
namespace {

const Registered<CupSystem> registered;

constexpr float kStartDelay = 0.5f;
// How long a card shows its barrel requirement before it turns back.
constexpr float kRequirementSeconds = 1;

}  // namespace

void CupSystem::Describe(Schema<CupSystem>& schema) {
    using Self = CupSystem;
    schema.Required("QuickRaceManager", &Self::QuickRaceManager)
        .Required("modeSelection", &Self::modeSelection)
        .Required("cupView", &Self::cupView)
        .Required("trackView", &Self::trackView)
        .Required("barrelsView", &Self::barrelsView)
        .Required("trackInfoWindow", &Self::trackInfoWindow)
        .Required("unlockCupView", &Self::unlockCupView)
        .Required("menuButtonsBar", &Self::menuButtonsBar)
        .Required("returnButton", &Self::returnButton)
        .Required("cardPackTimer", &Self::cardPackTimer)
        .Required("adForCoins", &Self::adForCoins)
        .Required("cupContainer", &Self::cupContainer)
        .Required("trackContainer", &Self::trackContainer)
        .Required("trackBarrelsContainer", &Self::trackBarrelsContainer)
        .Required("cupScroll", &Self::cupScroll)
        .Required("goldBarrelsText", &Self::goldBarrelsText)
        .Required("campaignCupName", &Self::campaignCupName)
        .Required("trackViewCupName", &Self::trackViewCupName)
        .Required("unlockedCupText", &Self::unlockedCupText)
        .Required("trackName", &Self::trackName)
        .Required("gameMode", &Self::gameMode)
        .Required("trackHighscore", &Self::trackHighscore)
        .Required("howToInstructions", &Self::howToInstructions)
        .Required("campaignCupLogo", &Self::campaignCupLogo)
        .Required("trackViewCupLogo", &Self::trackViewCupLogo)
        .Required("trackIMG", &Self::trackIMG)
        .Required("gameModeIMG", &Self::gameModeIMG)
        .Required("unlockedCupImage", &Self::unlockedCupImage)
        .Required("teamSelected", &Self::teamSelected)
        .Required("cupPrefab", &Self::cupPrefab)
        .Required("trackPrefab", &Self::trackPrefab)
        .Required("lockedSprite", &Self::lockedSprite)
        .Required("lockToUnlockSprite", &Self::lockToUnlockSprite)
        .Required("gameModeIcons", &Self::gameModeIcons)
        .Required("trackFrames", &Self::trackFrames)
        .Required("cardColors", &Self::cardColors);
    schema.Method("ShowCampaignView", &Self::ShowCampaignView)
        .Method("CloseTrackInfo", &Self::CloseTrackInfo)
        .Method("StartRace", &Self::StartRace);
}

void CupSystem::OnStart() {
    EventManager::StartListening(EZurazUdezEvent::LanguageChanged, this, &CupSystem::ReloadsAllTexts);
    StartRoutine(ShowCups());
}

// The order matters: settling the race can change shouldShowCups, which decides whether the list
// opens, and the cards compare their entry barrels with the total that CountProgress stores.
Routine CupSystem::ShowCups() {
    cups = CupData::LoadAll();
    co_await Seconds(kStartDelay);
    const Ref<TrackData> ticket = TrackData::Find();
    // Copied because settling schedules the ticket's destruction, while the route is still needed
    // below. Without a ticket it is empty and nothing is settled.
    const std::string route = ticket ? ticket->cupID : "";
    if (!route.empty()) co_await SettleRace(ticket);

    CountProgress();
    std::vector<CupsPlayed>& progress = LevelManager::Instance()->GetCupProgress();
    // BuildCard adds a record for a cup that the player can enter for the first time. Comparing
    // sizes afterwards stores the level data once for all new records, and not at all when there
    // are none.
    const size_t knownCups = progress.size();
    for (int i = 0; i < std::ssize(cups); ++i) BuildCard(i);
    if (progress.size() > knownCups) LevelManager::Instance()->SetPlayerLevelData();

    const bool wasCupRace = ParseEnum<ECups>(route).has_value();
    // After a cup race the list starts at that cup, otherwise at the one ShowInHeader recorded
    // last.
    ScrollTo(wasCupRace ? route : cups[lastCupPlayed]->cupID);
    // False leaves the decision to shouldShowCups, which the first finish of a cup's last race may
    // have cleared for the tutorial.
    if (wasCupRace) ShowCampaignView(false);
    EventManager::TriggerEvent(EZurazUdezEvent::LoadingSection, false);
}

void CupSystem::CountProgress() {
    const PlayerLevelData& level = *LevelManager::Instance()->PlayerData();
    playerGoldBarrels = level.GoldBarrels();
    goldBarrelsText->SetText(std::to_string(playerGoldBarrels));
    // Value-initialised, so the slots other than CupsFinished are zero.
    RaceStats::Statistics statistics{};
    statistics[static_cast<size_t>(StatisticSlot::CupsFinished)] = level.CompletedCups();
    LevelManager::SetPlayerStatistics(statistics);
}

// Chooses between three states. Too few barrels locks the card, even if the cup has a record;
// otherwise the record's unlocked flag decides between a card that opens the cup and one that
// unlocks it. With an entry of 10, a player with 9 is locked out and one with 10 is not.
void CupSystem::BuildCard(int index) {
    const CupData& cup = *cups[index];
    CupObj& card = Instantiate(*cupPrefab, cupContainer->Children().at(index));
    cards.emplace_back(&card);
    card.Object().SetName(cup.cupID);
    // Colours repeat: with 4 of them, card 5 takes colour 1. The list must not be empty. This
    // comes before SetLockedData, which resets the colour to white.
    card.RequireComponent<Image>().SetColor(cardColors[index % cardColors.size()]);
    card.SetProgressData(ToUpper(cup.cupName), cup.cupLogo);

    PlayerLevelData& level = *LevelManager::Instance()->PlayerData();
    // Null when the cup has no record yet.
    const CupsPlayed* saved = level.FindCup(cup.cupID);
    Signal<>& press = card.cupButton->onClick;
    if (playerGoldBarrels < cup.EntryBarrels()) {
        card.SetLockedData(cup.EntryBarrels(), lockedSprite);
        // The index is captured by value because the press comes long after this call has
        // returned.
        press.Add(this, [this, index] { StartRoutine(ToggleRequirement(true, index)); });
    } else {
        if (saved) {
            // The cups are built in ascending order, so the last call wins and the header ends on
            // the furthest enterable cup that already had a record. A cup met for the first time
            // waits for UnlockCup to put it there.
            ShowInHeader(index);
        } else {
            // Growing the vector can move the records, so pointers to them are not kept beyond
            // this call; the press handlers look the cup up again.
            saved = &level.cupsProgress.emplace_back(CupsPlayed{cup.cupID});
        }
        if (saved->unlocked) {
            press.Add(this, [this, index] { OpenCup(index); });
        } else {
            // Replaces the logo set above with the sprite for a cup that waits to be unlocked;
            // UnlockCup puts the logo back.
            card.SetProgressData(ToUpper(cup.cupName), lockToUnlockSprite);
            card.SetCanUnlock(true);
            press.Add(this, [this, index] { UnlockCup(cups[index]->cupID, index); });
        }
    }
    // A locked cup may have no record, and its card ignores the first number anyway.
    card.SetBarrels(saved ? saved->GoldBarrels() : 0, playerGoldBarrels);
}

void CupSystem::ShowInHeader(int index) {
    lastCupPlayed = index;
    campaignCupLogo->SetSprite(cups[index]->cupLogo);
    campaignCupName->SetText(cups[index]->Title());
}

void CupSystem::ScrollTo(std::string_view cupID) {
    // The enum's value is the placeholder's position: CupC is child 2. An id that is not in ECups
    // throws.
    SceneObject& placeholder = *cupContainer->Children().at(static_cast<size_t>(ParseEnum<ECups>(cupID).value()));
    // Only what is shown is laid out.
    const bool wasShown = cupView->IsActiveSelf();
    cupView->SetActive(true);
    UIExtensions::ScrollToCenter(*cupScroll, placeholder.RequireComponent<RectTransform>());
    cupView->SetActive(wasShown);
}

void CupSystem::ShowCampaignView(bool overrideShow) {
    // An override stays in force: after one call with true, later calls with false open the list
    // as well.
    shouldShowCups = shouldShowCups || overrideShow;
    // Returning while the list is already visible also keeps a second entry off the back stack.
    if (!shouldShowCups || cupView->IsActive()) return;
    modeSelection->SetActive(false);
    trackView->SetActive(false);
    for (SceneObject* shown : {cupView, barrelsView, returnButton}) shown->SetActive(true);
    BackStack::Push(this, &CupSystem::UnloadToMain);
}

void CupSystem::UnloadToMain() {
    MenuManager::Instance()->ResetTopBarPosition();
    MenuManager::Instance()->ResetHomeSelection();
    for (SceneObject* hidden : {cupView, trackView, barrelsView}) hidden->SetActive(false);
}

// Shows the unlock window, turns the card into an open one in place, and then marks the record and
// stores it. The list is not rebuilt, so the card must end up as BuildCard would make it for an
// unlocked cup.
void CupSystem::UnlockCup(const std::string& cupID, int cupIndex) {
    const CupData& cup = *cups.at(cupIndex);
    unlockedCupImage->SetSprite(cup.cupLogo);
    unlockedCupText->SetText(Localization::Format("MAINMENU_CUPS_UNLOCKED", "MAINMENU_CUPS", cup.Title()));
    unlockCupView->SetActive(true);

    CupObj& card = *cards[cupIndex];
    card.SetCanUnlock(false);
    card.SetProgressData(ToUpper(cup.cupName), cup.cupLogo);
    // Without this a press would unlock the cup again as well as open it. It also drops the
    // handler that is running now, so the id is passed as a reference into the cup's data and not
    // into that handler.
    card.cupButton->onClick.Clear();
    card.cupButton->onClick.Add(this, [this, cupIndex] { OpenCup(cupIndex); });
    ShowInHeader(cupIndex);

    LevelManager& hub = *LevelManager::Instance();
    // BuildCard has made the record by the time the card can be pressed, so this finds it.
    if (CupsPlayed* saved = hub.PlayerData()->FindCup(cupID)) saved->unlocked = true;
    hub.SetPlayerLevelData();
    AnalyticsManager::ReportAnalyticsEvent_General(EAnalyticsEvent_General::MM_Levels_Unlocked, {{"Level", cupID}});
}

// Shows the requirement, waits, and flips it back. Indexing again after the wait works because the
// cup cards stay in their list, unlike the track cards.
Routine CupSystem::ToggleRequirement(bool state, int selection) {
    cards[selection]->ToggleRequirements(state);
    co_await Seconds(kRequirementSeconds);
    cards[selection]->ToggleRequirements(!state);
}

Routine CupSystem::ToggleTrackRequirement(bool state, int selection) {
    // Held across the wait because trackCards may be emptied or refilled meanwhile, and the same
    // index could then be out of range or name a new card.
    const Ref<TrackObj> card = trackCards[selection];
    card->ToggleRequirements(state);
    co_await Seconds(kRequirementSeconds);
    // The cup may have been closed meanwhile.
    if (card) card->ToggleRequirements(!state);
}

}  // namespace ZurazUdez
