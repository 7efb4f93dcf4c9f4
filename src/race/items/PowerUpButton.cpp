/*
 * Runs the player's item slot machine. A plain barrel rolls an item by rank and a red one looks
 * for the driver's own; both pass the choice to the kart's KartPowerupUsage, and the spin itself
 * starts in SpinForSpecificItem. The prize reaches the kart's hand, and the button can be pressed,
 * only when the strip stops. Once no uses are left, UpdateIconAndCounter disables the button and
 * empties the window. The strip must have been built from the kart's current item list, since a
 * position in that list is also a cell of the strip.
 */
#include "race/items/PowerUpButton.h"

#include "app/analytics/AnalyticsManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Stopwatch.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventManager.h"
#include "framework/ui/widgets/Highlight.h"
#include "race/items/ItemEffects.h"
#include "race/items/KartPowerupUsage.h"

namespace ZurazUdez {
namespace {

constexpr int kEmptyCell = -1;
// The button's pulse, which begins that many seconds before the strip stops.
constexpr float kPulseAmplitude = 2, kPulseSeconds = 1, kPulseLead = 0.5f;

}  // namespace

const Registered<PowerUpButton> registered;

void PowerUpButton::Describe(Schema<PowerUpButton>& schema) {
    schema.Required("powerupIconPrefab", &PowerUpButton::powerupIconPrefab)
        .Required("iconsRectTransform", &PowerUpButton::iconsRectTransform)
        .Field("spinDuration", &PowerUpButton::spinDuration)
        .Field("loops", &PowerUpButton::loops)
        .Required("iconsRoot", &PowerUpButton::iconsRoot)
        .Required("mask", &PowerUpButton::mask)
        .Required("counterLabel", &PowerUpButton::counterLabel)
        .Field("spinningSfx", &PowerUpButton::spinningSfx)
        .Field("itemSelectedSfx", &PowerUpButton::itemSelectedSfx)
        .Field("testItem", &PowerUpButton::testItem)
        .Field("powerupToTest", &PowerUpButton::powerupToTest)
        .Watch("isSpinning", &PowerUpButton::isSpinning)
        .Method("UsePowerup", &PowerUpButton::UsePowerup);
}

void PowerUpButton::PressIfArmed() {
    PowerUpButton* const button = Current();
    if (button && button->buttonComponent->IsInteractable()) button->UsePowerup();
}

void PowerUpButton::OnCreate() {
    Shared<Ref<PowerUpButton>>() = this;
    // Cut to a whole number, and used both for the cells' minimum size and for the scroll step, so
    // that icons and window stay in line.
    iconHeight = static_cast<int>(mask->RequireComponent<RectTransform>().Size().y);
    buttonComponent = &RequireComponent<Button>();
    buttonComponent->SetInteractable(false);
    ShowCounter(0);
}

// One table serves both subscribing and unsubscribing, so an event added here is also removed in
// OnDisable.
template <class Action>
void PowerUpButton::ForEachListener(Action action) {
    action(EZurazUdezEvent::PlayerSet, &PowerUpButton::OnPlayerSet);
    action(EZurazUdezEvent::PlayerHitBarrel, &PowerUpButton::OnPlayerHitBarrel);
    action(EZurazUdezEvent::PlayerHitRedBarrel, &PowerUpButton::OnPlayerHitRedBarrel);
    action(EZurazUdezEvent::Restart, &PowerUpButton::Reset);
}

void PowerUpButton::OnEnable() {
    ForEachListener([this](EventId event, auto handler) { EventManager::StartListening(event, this, handler); });
}

void PowerUpButton::OnDisable() {
    ForEachListener([this](EventId event, auto handler) { EventManager::StopListening(event, this, handler); });
    // A flag left set would make CanSpinFor refuse each later barrel.
    isSpinning = false;
}

void PowerUpButton::OnPlayerSet(BaseKart* kart) {
    player = kart;
    if (!kart) return;
    Log::Debug("Player set for powerup button: {}", fmt::ptr(&kart->Object()));
    // The pool comes first because the strip is built from it.
    kart->PowerupUsage()->SetupItemPool(false);
    LoadPowerupIcons();
}

void PowerUpButton::LoadPowerupIcons() {
    const PowerupList& items = player->PowerupUsage()->availablePowerups;
    Log::Debug("Loading {} powerup icons", items.size());
    // The children are copied first, since destroying a cell at once changes the list that is
    // being walked.
    for (SceneObject* cell : std::vector(iconsRoot->Children())) DestroyNow(cell);
    // The icons are pictures of the items' models, which would otherwise be rendered in the middle of the race, in
    // the frame of the first spin that shows each.
    for (const PowerupBase* item : items) {
        if (item->icon) Shared<Graphics>().Prepare(item->icon->texture);
    }
    // The whole list is laid out once per loop, so item p of loop n is cell n * size + p.
    // UpdateIconAndCounter relies on this total of loops * size cells.
    for (int loop = 0; loop < loops; ++loop) {
        for (const PowerupBase* item : items) {
            SceneObject& cell = Instantiate(*powerupIconPrefab, iconsRoot);
            cell.SetName(fmt::format("Powerup ({})", item->Object().Name()));
            Ref(cell.GetComponentInChildren<Image>())->SetSprite(item->icon);
            auto& layout = cell.RequireComponent<LayoutElement>();
            layout.minWidth = layout.minHeight = iconHeight;
        }
    }
    ScrollTo(kEmptyCell);
}

// A live item blocks a new spin, but one that is merely held does not: the new prize then replaces
// it.
bool PowerUpButton::CanSpinFor(BaseKart& kart) const {
    return !isSpinning && !kart.PowerupUsage()->PowerupInstance();
}

void PowerUpButton::OnPlayerHitBarrel(BaseKart* kart) {
    if (CanSpinFor(*kart)) SpinFor(*kart);
}

void PowerUpButton::OnPlayerHitRedBarrel(BaseKart* kart) {
    if (!CanSpinFor(*kart)) return;
    const PowerupList& items = Powerups::Prefabs();
    // The search goes through the whole catalogue and takes the first match. Without a match there
    // is no spin, but the barrel is still reported.
    const auto own =
        std::ranges::find_if(items, [&](PowerupBase* item) { return item->IsSpecialFor(kart->character); });
    if (own != items.end()) kart->PowerupUsage()->AssignSpecificItem((*own)->powerUp);
    AnalyticsManager::ReportAnalyticsEvent_Gameplay(EAnalyticsEvent_Gameplay::G_RedBarrel,
                                                    {{"Character", std::string(EnumName(kart->character))}});
}

void PowerUpButton::SpinFor(BaseKart& kart) {
    KartPowerupUsage& usage = *kart.PowerupUsage();
    if (testItem && Application::IsDeveloperMode()) return usage.AssignSpecificItem(powerupToTest);
    // The roll can yield nothing, and then the strip stays still.
    if (const PowerupBase* item = usage.PowerUpToSpawn()) usage.AssignSpecificItem(item->powerUp);
}

void PowerUpButton::SpinForSpecificItem(BaseKart& kart, size_t position) {
    // The prize is taken now: a surprise box shortens the list again just as the spin ends.
    const PowerupList& items = kart.PowerupUsage()->availablePowerups;
    // Two spins at once would both move the strip and both hand out a prize.
    spin.Stop();
    // The target lies in the last repetition, so that the earlier ones scroll past first. With 5
    // items and 2 loops, position 3 gives cell 3 + 5 * 1 = 8. A position outside the list throws
    // before the routine starts.
    spin = StartRoutine(Spin(&kart, items.at(position), static_cast<int>(position + items.size() * (loops - 1))));
}

Routine PowerUpButton::Spin(Ref<BaseKart> kart, Ref<PowerupBase> prize, int cell) {
    isSpinning = true;
    // With the default spin of 2 seconds, the pulse begins after 1.5.
    Highlight::Apply(Object(), kPulseAmplitude, kPulseSeconds, spinDuration - kPulseLead);
    AudioManager::Instance()->Play2DClip(spinningSfx);
    for (Stopwatch t; !t.HasPassed(spinDuration); t.Tick()) {
        // The strip starts and stops gently. On the way from -1 to cell 8, a quarter of the time
        // brings it to about 0.4 and half of it to 3.5.
        ScrollTo(glm::mix<float>(kEmptyCell, cell, glm::smoothstep(0.f, 1.f, t.FractionOf(spinDuration))));
        co_await NextFrame();
    }
    isSpinning = false;
    // The kart can disappear during the wait, and then nobody gets the prize.
    if (!kart) co_return ScrollTo(kEmptyCell);

    // The last step of the loop falls short of the full time, so the strip is set exactly on its
    // cell here.
    ScrollTo(cell);
    AudioManager::Instance()->Play2DClip(itemSelectedSfx);
    KartPowerupUsage& usage = *kart->PowerupUsage();
    usage.SetPowerupPrefab(*prize);
    // The number appears only for several uses: 3 shows as 3, while 1, or the 0 of an item that
    // uses itself, stays hidden.
    ShowCounter(usage.GetPowerupCount() > 1 ? usage.GetPowerupCount() : 0);
    buttonComponent->SetInteractable(true);
}

void PowerUpButton::UsePowerup() {
    if (!player) return;
    KartPowerupUsage& usage = *player->PowerupUsage();
    Log::Debug("About to use powerup {}", usage.PowerupPrefab() ? usage.PowerupPrefab()->Object().Name() : "");
    // While an earlier item is live a press does nothing, even if uses are left.
    if (!usage.PowerupInstance()) usage.UsePowerup();
}

void PowerUpButton::UpdateIconAndCounter(BaseKart& kart) {
    const KartPowerupUsage& usage = *kart.PowerupUsage();
    if (usage.PowerupPrefab() && usage.PowerupPrefab()->powerUp == EPowerUps::SurpriseBox) {
        if (SceneObject* box = Object().FindChild("SurpriseBoxOpenAnim")) {
            box->RequireComponent<Animator>().Play("OpenSurpriseBox");
        }
    }
    ShowCounter(usage.GetPowerupCount());
    // An item that uses itself reports 0 from the start, so it disables the button even while its
    // uses are still running.
    if (usage.GetPowerupCount() != 0) return;

    buttonComponent->SetInteractable(false);
    // During a spin the strip belongs to the routine, which sets its final place.
    if (isSpinning) return;
    ScrollTo(kEmptyCell);
    // More cells than the pool needs means that the pool has shrunk. From 6 items to 5 with 2
    // loops, 10 is less than 12, and the strip is rebuilt so that positions match cells again.
    if (loops * usage.availablePowerups.size() < iconsRoot->Children().size()) LoadPowerupIcons();
}

void PowerUpButton::Reset() {
    // A spin left running would hand out its prize after the restart. A stopped one cannot clear
    // isSpinning itself, so that is done here.
    StopAllRoutines();
    isSpinning = false;
    buttonComponent->SetInteractable(false);
    ScrollTo(0);
    ShowCounter(0);
}

void PowerUpButton::ScrollTo(float cell) {
    // With cells 100 high, cell 3 puts the strip at 300 and cell -1 at -100, one cell before the
    // first icon. Fractions lie between two icons.
    iconsRectTransform->SetAnchoredPosition({0, iconHeight * cell});
}

void PowerUpButton::ShowCounter(int count) {
    counterLabel->SetNumber(count);
    count == 0 ? counterLabel->Object().SetActive(false) : BounceIn(*this, counterLabel->Object());
}

}  // namespace ZurazUdez
