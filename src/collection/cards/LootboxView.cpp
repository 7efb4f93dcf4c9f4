/*
 * Plays the opening of a pack from a queue of cards that AddCardToSpawn has filled beforehand.
 * Play shows the pack and starts building the hidden cards one a frame; each accepted tap in
 * OpenPack then brings out one, the first after a tearing delay. indexToSpawn counts the cards
 * already out, and so decides which comes next, how many are left and whether the continue button
 * shows. Finish stops the routines and empties the queue.
 */
#include "collection/cards/LootboxView.h"

#include "engine/animation/Animator.h"
#include "engine/ui/drawing/CanvasPainter.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventManager.h"

namespace ZurazUdez {
namespace {

const Registered<LootboxView> registered;

constexpr float kTearingSeconds = 1, kSecondsBetweenCards = 0.25f;

}  // namespace

void LootboxView::PackInfo::Describe(Schema<PackInfo>& schema) {
    schema.Required("type", &PackInfo::type).Required("packSprite", &PackInfo::packSprite);
}

void LootboxView::Describe(Schema<LootboxView>& schema) {
    using L = LootboxView;
    schema.Required("root", &L::root)
        .Required("continueButton", &L::continueButton)
        .Required("touchArea", &L::touchArea);
    schema.Required("cardPrefab", &L::cardPrefab).Required("spawnedCardsContainer", &L::spawnedCardsContainer);
    schema.Required("cardPack", &L::cardPack).Required("cardPackCut", &L::cardPackCut);
    schema.Required("cardsLeft", &L::cardsLeft).Required("packsInfo", &L::packsInfo);
    schema.Required("showCard", &L::showCard).Required("festejo", &L::festejo);
    schema.Required("shake", &L::shake).Required("tear", &L::tear);
    schema.Required("shelf", &L::shelf).Required("shelfWidth", &L::shelfWidth).Required("shelfStep", &L::shelfStep);
    schema.Field("test", &L::test).Field("tp", &L::tp);
    schema.Method("OpenPack", &L::OpenPack).Method("Finish", &L::Finish);
}

void LootboxView::OnStart() {
    if (test) Play(tp);
}

// Drops the queue as well as the card objects, so it has to run before the AddCardToSpawn calls
// for a new pack, not after them.
void LootboxView::InitializeLootbox() {
    cardsToSpawn.clear();
    madeCards.clear();
    indexToSpawn = 0;
    while (!spawnedCardsContainer->Children().empty()) DestroyNow(spawnedCardsContainer->Children().back());
}

void LootboxView::Prepare(PackType packType) {
    // A type without an entry in packsInfo leaves the sprites as they were.
    if (const auto look = std::ranges::find(packsInfo, packType, &PackInfo::type); look != packsInfo.end()) {
        cardPack->SetSprite(look->packSprite);
        cardPackCut->SetSprite(look->packSprite);
    }
    // Its light, its glow and its pack are large drawings, which are painted side by side rather than one after the
    // other; the pack, which falls into sight, and the torn one need not be ready in the first frame.
    Shared<CanvasPainter>().Prepaint(*root);
}

void LootboxView::Play(PackType packType) {
    EventManager::TriggerEvent(EZurazUdezEvent::LoadingScreen, false);
    StopAllRoutines();
    // A routine stopped in the middle of LockForSeconds never reaches the line that unlocks, and
    // every later tap would be ignored.
    locked = false;
    indexToSpawn = 0;
    Prepare(packType);
    StartRoutine(MakeCards());
    ShowWhatIsLeft();
    continueButton->SetActive(IsEmptied());
    root->SetActive(true);
    RequireComponent<Animator>().SetTrigger("start");
    AudioManager::Instance()->Play2DClip(festejo);
}

void LootboxView::OpenPack() {
    // Taps during a wait are dropped, not kept for later.
    if (IsEmptied() || locked) return;
    RequireComponent<Animator>().SetTrigger("open");
    // The first tap only starts the tearing; InitialLock brings out the card itself.
    if (indexToSpawn == 0) {
        StartRoutine(InitialLock());
    } else {
        RevealNext();
        StartRoutine(LockForSeconds(kSecondsBetweenCards));
        continueButton->SetActive(IsEmptied());
    }
}

Routine LootboxView::MakeCards() {
    // RevealNext also makes cards when taps outrun this loop, so the size is read again each round
    // and no card is made twice.
    while (madeCards.size() < cardsToSpawn.size()) {
        Shared<CanvasPainter>().Prepaint(MakeCard(madeCards.size()).Object());
        co_await NextFrame();
    }
}

// `index` must equal madeCards.size(), because the card is appended: that keeps madeCards in step
// with cardsToSpawn.
LootboxCard& LootboxView::MakeCard(size_t index) {
    LootboxCard& card = Instantiate(*cardPrefab, spawnedCardsContainer);
    card.Object().SetActive(false);
    card.SetupCard(cardsToSpawn[index].part, cardsToSpawn[index].cardsOwned);
    madeCards.emplace_back(&card);
    return card;
}

Routine LootboxView::InitialLock() {
    AudioManager::Instance()->Play2DClip(shake);
    co_await LockForSeconds(kTearingSeconds);
    AudioManager::Instance()->Play2DClip(tear);
    RevealNext();
    co_await LockForSeconds(kSecondsBetweenCards);
    // For a pack of one card the button thus appears about 1.25 seconds after the tap: 1 for the
    // tearing and 0.25 for the card.
    continueButton->SetActive(IsEmptied());
}

Routine LootboxView::LockForSeconds(float seconds) {
    locked = true;
    co_await RealSeconds(seconds);
    locked = false;
}

// Needs a card that is still to come, as it indexes the queue unchecked; OpenPack turns taps away
// once the pack is emptied.
void LootboxView::RevealNext() {
    if (newestCard) {
        // The last card is never put aside, so five cards need four places. indexToSpawn then runs
        // from 1 to 4 here, and fromMiddle gives -1.5, -0.5, 0.5 and 1.5, a row centred on the
        // shelf. The step shrinks when shelfWidth / 4 is less than shelfStep.
        const auto places = static_cast<float>(cardsToSpawn.size() - 1);
        const float fromMiddle = static_cast<float>(indexToSpawn) - (places + 1) / 2;
        newestCard->PutAside(shelf + Vec2(fromMiddle * std::min(shelfStep, shelfWidth / places), 0));
    }
    while (madeCards.size() <= indexToSpawn) MakeCard(madeCards.size());
    newestCard = madeCards[indexToSpawn++];
    newestCard->Object().SetActive(true);
    newestCard->FlyIn();
    AudioManager::Instance()->Play2DClip(showCard);
    ShowWhatIsLeft();
}

void LootboxView::ShowWhatIsLeft() {
    cardsLeft->SetNumber(static_cast<int64_t>(cardsToSpawn.size() - indexToSpawn));
    cardsLeft->Object().Parent()->SetActive(!IsEmptied());
    touchArea->SetActive(!IsEmptied());
}

void LootboxView::Finish() {
    // An InitialLock still waiting would otherwise call RevealNext on the emptied queue.
    StopAllRoutines();
    InitializeLootbox();
    root->SetActive(false);
}

}  // namespace ZurazUdez
