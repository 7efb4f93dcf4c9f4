/*
 * Draws at most one lendable part for each slot, shows the slots, and puts what the player earns
 * into the coming race. Setup picks and displays the parts, and WaitForAd listens for the outcome
 * of an advert. SelectTeam receives that outcome as a slot number and calls Lend, which changes
 * the race loader's team. StartRace hides the screen, restarts the timer that IsDue reads and
 * launches the race. The slots' offered and isLent carry the state between these steps, so Setup
 * has to come first.
 */
#include "collection/team/TeamOffer.h"

#include "app/analytics/AnalyticsManager.h"
#include "app/save/DataManager.h"
#include "app/timers/TimersManager.h"
#include "engine/math/Random.h"
#include "framework/events/EventManager.h"
#include "modes/launch/RaceLoader.h"
#include "progression/hub/LevelManager.h"
#include "race/data/TeamComponents.h"
#include "race/flow/TutorialSteps.h"

namespace ZurazUdez {
namespace {

const Registered<TeamOffer> registered;

constexpr std::string_view kTimer = "premiumAd";
constexpr float kSecondsBetweenOffers = 86'400;

bool IsNeverLent(TeamPart part) {
    // Characters, karts and tires share one list because a TeamPart also knows its kind, so a kart
    // cannot match a character's entry.
    const auto excluded =
        std::to_array<TeamPart>({MiniCharacters::Avatar, MiniCharacters::Zorbetto, MiniCharacters::SanValentinTulso,
                                 MiniKarts::Avatar, MiniKarts::Zorbetto, MiniKarts::SanValentin, MiniTires::Default,
                                 MiniTires::Avatar, MiniTires::Zorbetto, MiniTires::SanValentin});
    return std::ranges::count(excluded, part) > 0;
}

EAnalyticsEvent_Ads LoanEventOf(CardType kind) {
    switch (kind) {
        case CardType::Character: return EAnalyticsEvent_Ads::Ads_AdPremium_Character;
        case CardType::Kart: return EAnalyticsEvent_Ads::Ads_AdPremium_Kart;
        default: return EAnalyticsEvent_Ads::Ads_AdPremium_Tires;
    }
}

}  // namespace

std::vector<TeamPart> OfferCandidates(const PlayerLevelData& level, CardType kind) {
    // Erasing keeps the remaining parts in their order. The result is empty once each part of the
    // kind is either owned or excluded, and callers must expect that.
    std::vector<TeamPart> parts = TeamPart::All(kind);
    std::erase_if(parts, [&](TeamPart part) { return IsNeverLent(part) || level.FindOwned(part); });
    return parts;
}

// The fields offered and isLent are not read from content; Setup resets them on each run.
void TeamOffer::Slot::Describe(Schema<Slot>& schema) {
    schema.Required("kind", &Slot::kind)
        .Required("teamContainer", &Slot::teamContainer)
        .Required("watchAdButton", &Slot::watchAdButton)
        .Required("selected", &Slot::selected)
        .Required("icon", &Slot::icon)
        .Required("teamIcon", &Slot::teamIcon)
        .Required("name", &Slot::name);
}

void TeamOffer::Describe(Schema<TeamOffer>& schema) {
    schema.Required("root", &TeamOffer::root)
        .Required("closeBtn", &TeamOffer::closeBtn)
        .Required("slots", &TeamOffer::slots);
    schema.Method("Setup", &TeamOffer::Setup)
        .Method("WaitForAd", &TeamOffer::WaitForAd)
        .Method("StartRace", &TeamOffer::StartRace);
}

bool TeamOffer::IsDue() {
    return DataManager::LocalData().FTUE_Progress >= kTutorialDone &&
           TimersManager::Instance()->GetTimeRemaining(kTimer, 0) <= 0;
}

void TeamOffer::Setup(bool asBundle) {
    isBundle = asBundle;
    // A bundle's one button stands under the kart, while there is one to lend.
    const Slot* bundleSlot = nullptr;
    for (Slot& slot : slots) {
        const std::vector<TeamPart> candidates = OfferCandidates(*LevelManager::Instance()->GetPlayerData(), slot.kind);
        // Clears what an earlier offer left behind, or StartRace would count an old loan and
        // SelectTeam would skip the slot.
        slot.isLent = false;
        slot.offered.reset();
        if (candidates.empty()) continue;
        slot.offered = Random().Pick(candidates);
        // The first slot with an offer takes the bundle's button, and a kart slot with an offer
        // takes it over. With all three on offer it moves from the character to the kart and stays
        // there; with no kart to lend it stays with the character.
        if (!bundleSlot || slot.kind == CardType::Kart) bundleSlot = &slot;
    }
    if (!bundleSlot) return StartRace();

    // A second pass is needed because the bundle's slot is not settled until each slot has drawn
    // its part.
    for (const Slot& slot : slots) ShowSlot(slot, !isBundle || &slot == bundleSlot);
    closeBtn->SetActive(true);
    root->SetActive(true);
}

void TeamOffer::ShowSlot(const Slot& slot, bool hasAdButton) {
    const TeamComponents& roster = *TeamComponents::Instance();
    // Set before the early return, so the icon of the equipped part is up to date even in a slot
    // with nothing on offer.
    slot.teamIcon->SetSprite(roster.Equipped(LevelManager::Instance()->GetPlayerTeam(), slot.kind)->teamIcon);
    slot.teamContainer->SetActive(slot.offered.has_value());
    if (!slot.offered) return;
    slot.icon->SetSprite(roster.Get(*slot.offered)->card);
    slot.name->SetText(roster.Get(*slot.offered)->DisplayName());
    slot.watchAdButton->SetActive(hasAdButton);
    slot.selected->SetActive(false);
}

void TeamOffer::WaitForAd() {
    // Dropping the listener before adding it keeps repeated calls from registering it twice.
    EventManager::StopListening(EZurazUdezEvent::PremiumAd, this, &TeamOffer::SelectTeam);
    EventManager::StartListening(EZurazUdezEvent::PremiumAd, this, &TeamOffer::SelectTeam);
}

void TeamOffer::SelectTeam(int slot) {
    // One wait covers one advert. Listening ends even when the number is out of range, so another
    // try needs WaitForAd again.
    EventManager::StopListening(EZurazUdezEvent::PremiumAd, this, &TeamOffer::SelectTeam);
    if (slot < 0 || slot >= std::ssize(slots)) return;
    for (Slot& each : slots) {
        // Without a bundle, slot 1 lends slots[1] alone; with one, any valid number lends each
        // part on offer. Slots already lent are passed over, so a loan is not made or reported
        // twice.
        if (each.offered && !each.isLent && (isBundle || &each == &slots[slot])) Lend(each);
    }
    closeBtn->SetActive(false);
}

// The slot must have an offer, since it is dereferenced unchecked. The entry is a handle: though
// the reference is const, the part behind it is changed.
void TeamOffer::Lend(Slot& slot) {
    const TeamComponents::Entry& entry = TeamComponents::Instance()->Get(*slot.offered);
    // The part gets empty upgrade information and the player's own kart customization before it is
    // handed to the race loader.
    entry->SetUpgradeInformation({});
    entry->KartCustomization = LevelManager::Instance()->GetPlayerInventory()->kartCustomization;
    RaceLoader::Instance()->ChangeTeam(slot.kind, entry);

    slot.isLent = true;
    slot.teamIcon->SetSprite(entry->teamIcon);
    slot.watchAdButton->SetActive(false);
    slot.selected->SetActive(true);
    AnalyticsManager::ReportAnalyticsEvent_Ads(LoanEventOf(slot.kind), {{"watchedAd", "true"}});
}

void TeamOffer::StartRace() {
    root->SetActive(false);
    // Restarted whether or not anything was lent, so declining also puts off the next offer.
    TimersManager::Instance()->StartTimer(kTimer, kSecondsBetweenOffers);
    if (std::ranges::none_of(slots, &Slot::isLent)) {
        AnalyticsManager::ReportAnalyticsEvent_Ads(EAnalyticsEvent_Ads::Ads_AdPremium_Cancelled,
                                                   {{"watchedAd", "false"}});
    }
    RaceLoader::Instance()->StartRace();
}

}  // namespace ZurazUdez
