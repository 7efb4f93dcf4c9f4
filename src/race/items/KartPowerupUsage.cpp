/*
 * Gives a kart its items, decides when a rival may use them, and spawns them. SetupItemPool must
 * run first, as both the weighted draw and the request for a specific item choose from
 * availablePowerups. SetPowerupPrefab then loads the chosen template, and UsePowerup spends it, at
 * once or through a routine. _powerupPrefab is the item held, _powerupInstance the latest one put
 * into play, and powerupCount the uses left; RefreshDisplay brings the icon, the aim and the
 * player's button into line with them.
 */
#include "race/items/KartPowerupUsage.h"

#include "app/analytics/AnalyticsManager.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "race/flow/GameManager.h"
#include "race/items/ItemEffects.h"
#include "race/items/ItemNetwork.h"
#include "race/items/PowerUpButton.h"
#include "race/items/PowerupLapUsageDelayData.h"
#include "race/items/PowerupProbabilityData.h"
#include "race/items/shields/Shield.h"
#include "race/items/thrown/Throwable.h"
#include "race/kart/KartTrackProgress.h"

namespace ZurazUdez {
namespace {

// In laps: when the player is further ahead, the runner-up is given a rocket.
constexpr float kRunawayLead = 0.2f;
// How near another kart must be for a rival to use an item that is aimed, and one that works at close quarters.
constexpr float kAimedRange = 30, kCloseRange = 15;

// Decides both whether the player sees the drop arrow and which range a rival needs.
bool IsAimed(const PowerupBase& item) {
    return item.bestUse == EBestUse::Forward || item.bestUse == EBestUse::Backward;
}

}  // namespace

const Registered<KartPowerupUsage> registered;

void KartPowerupUsage::Describe(Schema<KartPowerupUsage>& schema) {
    schema.Required("powerupImage", &KartPowerupUsage::powerupImage)
        .Required("powerupDropPoint", &KartPowerupUsage::_powerupDropPoint)
        .Required("powerupDropArrow", &KartPowerupUsage::powerupDropArrow)
        .Watch("powerupCount", &KartPowerupUsage::powerupCount)
        .Watch("ItemsUsed", &KartPowerupUsage::ItemsUsed)
        .Method("SetupItemPool", &KartPowerupUsage::SetupItemPool)
        .Method("AssignSpecificItem", &KartPowerupUsage::AssignSpecificItem);
}

void KartPowerupUsage::OnCreate() {
    HidePowerupImage();
    ShowAim(false);
}

// The item still in play goes with its kart, so that it is not left with an owner that no longer
// exists.
void KartPowerupUsage::OnDestroy() {
    if (_powerupInstance) _powerupInstance->DestroySelf();
}

Shield* KartPowerupUsage::LiveShield() const {
    return _powerupInstance ? As<Shield>(*_powerupInstance) : nullptr;
}

// Special items are kept out unless they belong to this kart's character; shouldOverride lets them
// all in. Online, the arena's own list takes the place of the usual one.
void KartPowerupUsage::SetupItemPool(bool shouldOverride) {
    availablePowerups.clear();
    // Without a button the pool stays empty, and AssignSpecificItem then returns before it would
    // need the button.
    if (!PowerUpButton::Current()) return;
    for (PowerupBase* item : ItemNetwork::Current() ? Powerups::MultiplayerPrefabs() : Powerups::Prefabs()) {
        if (shouldOverride || !item->IsSpecial() || item->IsSpecialFor(CachedKart()->character)) {
            availablePowerups.emplace_back(item);
        }
    }
}

// Draws an item by the odds for the kart's current rank, which counts from 0. Nothing is returned
// when the roll finds no position.
PowerupBase* KartPowerupUsage::PowerUpToSpawn() {
    const size_t rank = CachedKart()->GetRank();
    std::vector<float> weights;
    for (const PowerupBase* item : availablePowerups) {
        const std::vector<float> odds = item->SpawnProbability();
        // An item without odds still adds a 0, because the rolled position is used as an index
        // into availablePowerups. A rank past the end takes the last entry: with four odds, rank 6
        // reads index 3.
        weights.push_back(odds.empty() ? 0 : odds[std::min(rank, odds.size() - 1)]);
    }
    const auto position = RollByWeight(weights, Random().Float(0, 1));
    return position ? availablePowerups[*position].Get() : nullptr;
}

void KartPowerupUsage::SetPowerupPrefab(PowerupBase& prefab) {
    const std::string& name = prefab.Object().Name();
    Log::Debug("Pefab set {} on {} {}", name, Object().Name(), fmt::ptr(&Object()));
    // A routine still spending the previous item would otherwise go on and use up the new count.
    automaticUses.Stop();
    _powerupPrefab = &prefab;
    powerupCount = prefab.count;
    autoUse = prefab.autoUse;
    autoUseDelay = prefab.powerupUseDelay;
    powerupImage->SetSprite(prefab.icon);
    BounceIn(*this, powerupImage->Object());

    // A rival's item is now fully loaded. What follows, the analytics event and the aim, concerns
    // the player alone.
    if (!CachedKart()->IsPlayer()) return;
    AnalyticsManager::ReportAnalyticsEvent_Gameplay(prefab.IsSpecial() ? EAnalyticsEvent_Gameplay::G_PowerUps_Characters
                                                                       : EAnalyticsEvent_Gameplay::G_PowerUps_General,
                                                    {{"powerup", name}});
    ShowAim(IsAimed(prefab));
}

void KartPowerupUsage::AssignRandom() {
    BaseKart& kart = *CachedKart();
    BaseKart* const player = BaseKart::PlayerKart();
    if (player && !kart.IsPlayer() && kart.GetRank() == 1 &&
        player->RaceProgress() - kart.RaceProgress() > kRunawayLead) {
        AssignSpecificItem(EPowerUps::Rocket);
    } else if (PowerupBase* item = PowerUpToSpawn()) {
        SetPowerupPrefab(*item);
    }
}

void KartPowerupUsage::AssignSpecificItem(EPowerUps kind) {
    const auto found = std::ranges::find(availablePowerups, kind, &PowerupBase::powerUp);
    if (found == availablePowerups.end()) return;
    // A rival gets the item directly. For the player the button is told the item's position in
    // availablePowerups and spins to it, so the order of that list must not change in between.
    if (!CachedKart()->IsPlayer()) return SetPowerupPrefab(**found);
    PowerUpButton::Current()->SpinForSpecificItem(*CachedKart(), found - availablePowerups.begin());
}

// Two conditions apply to a held item: the delay for this lap and rank has passed since the last
// use, and, unless the item suits any time, another kart is near enough.
bool KartPowerupUsage::CanUsePowerup() {
    Log::Debug("Checking if powerup can be used by: {}", Object().Name());
    if (!_powerupPrefab) return false;
    BaseKart& kart = *CachedKart();
    const float delay = PowerupLapUsageDelayData::GetDelay(kart.TrackProgress()->CurrentLap(), kart.GetRank());
    if (Time::Now() - lastPowerupUseTime < delay) return false;
    return _powerupPrefab->bestUse == EBestUse::AnyTime ||
           IsAnotherKartWithin(IsAimed(*_powerupPrefab) ? kAimedRange : kCloseRange);
}

// Measures the straight distance between positions, with the limit included. Empty entries and the
// kart itself are passed over; otherwise its distance of 0 would make the test true every time.
bool KartPowerupUsage::IsAnotherKartWithin(float distance) {
    return std::ranges::any_of(GameManager::Instance()->Karts(), [&](const BaseKart* other) {
        return other && other != CachedKart() && Distance(other->Pose().Position(), Pose().Position()) <= distance;
    });
}

void KartPowerupUsage::UsePowerup() {
    lastPowerupUseTime = Time::Now();
    if (autoUse) {
        // Using the item again restarts the routine, so two of them do not spend the same count.
        automaticUses.Stop();
        automaticUses = StartRoutine(UseRepeatedly());
        return;
    }
    UseOnce();
    // Let go only after UseOnce, which spawns from this template.
    _powerupPrefab = nullptr;
    RefreshDisplay();
}

// With 3 uses and a delay of 0.5 seconds, the uses fall at 0, 0.5 and 1, counted from the first.
// The template is held through the last delay and released at 1.5.
Routine KartPowerupUsage::UseRepeatedly() {
    while (powerupCount > 0) {
        UseOnce();
        RefreshDisplay();
        co_await Seconds(autoUseDelay);
    }
    _powerupPrefab = nullptr;
}

// On a kart that is not local only the count falls, since the machine that controls the kart
// spawns the item. This keeps the display right without making a second copy.
void KartPowerupUsage::UseOnce() {
    if (_powerupPrefab && CachedKart()->IsLocal()) {
        // A rival may use an item in the frame in which it got it.
        Aim();
        SpawnPowerup();
        ++itemsUsed;
        _powerupInstance->Use();
    }
    powerupCount = std::max(0, powerupCount - 1);
}

// Each spawn overwrites _powerupInstance, so with repeated uses the kart keeps track of the latest
// item alone, and the earlier ones run on by themselves.
void KartPowerupUsage::SpawnPowerup() {
    ItemNetwork* const network = ItemNetwork::Current();
    _powerupInstance = network ? &network->Spawn(*_powerupPrefab, *CachedKart()) : &Instantiate(*_powerupPrefab);
    _powerupInstance->SetOwner(CachedKart());
}

// Empties the kart's hands, and does nothing once the game is finished. It forgets the item in
// play but does not call DestroySelf on it. The count must be 0 before RefreshDisplay, or the icon
// would stay.
void KartPowerupUsage::DestroyPowerup() {
    if (GameManager::Instance()->IsGameFinished()) return;
    automaticUses.Stop();
    _powerupPrefab = _powerupInstance = nullptr;
    powerupCount = 0;
    RefreshDisplay();
}

// An item may report its end after a newer one has taken its place. The comparison ignores that
// report, so the newer item is not forgotten.
void KartPowerupUsage::ReleasePowerup(const PowerupBase& item) {
    if (_powerupInstance != &item) return;
    _powerupInstance = nullptr;
    RefreshDisplay();
}

void KartPowerupUsage::HidePowerupImage() {
    powerupImage->Object().SetActive(false);
}

// Hides the icon and the aim when nothing is left, but does not bring them back; SetPowerupPrefab
// does that. A rival leaves the shared button untouched.
void KartPowerupUsage::RefreshDisplay() {
    if (powerupCount == 0) {
        HidePowerupImage();
        ShowAim(false);
    }
    PowerUpButton* const button = PowerUpButton::Current();
    if (button && CachedKart()->IsPlayer()) button->UpdateIconAndCounter(*CachedKart());
}

// Matters for throwables alone; with any other item, or none, the arrow and the drop point stay
// where they are.
void KartPowerupUsage::Aim() {
    if (Throwable* thrown = _powerupPrefab ? As<Throwable>(*_powerupPrefab) : nullptr) {
        thrown->UpdateDropPoint(*CachedKart(), *powerupDropArrow, *_powerupDropPoint);
    }
}

void KartPowerupUsage::ShowAim(bool visible) {
    powerupDropArrow->Object().SetActive(visible);
    _powerupDropPoint->Object().SetActive(visible);
}

}  // namespace ZurazUdez
