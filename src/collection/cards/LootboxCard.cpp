/*
 * Fills one revealed card from a part and a count, then runs its two motions: the flight in,
 * played by an animation on an inner container, and the glide aside, which tweens the card's own
 * object.
 */
#include "collection/cards/LootboxCard.h"

#include "engine/ui/RectTransform.h"
#include "framework/tweening/Tweens.h"
#include "framework/ui/UIAnimation.h"
#include "progression/upgrades/CardRules.h"

namespace ZurazUdez {

const Registered<LootboxCard> registered;

void LootboxCard::Describe(Schema<LootboxCard>& schema) {
    schema.Required("card", &LootboxCard::card)
        .Required("cardsOwned", &LootboxCard::cardsOwned)
        .Required("progress", &LootboxCard::progress)
        .Required("upgradeAvailableBanner", &LootboxCard::upgradeAvailableBanner)
        .Required("displayContainer", &LootboxCard::displayContainer)
        .Field("asideScale", &LootboxCard::asideScale);
}

void LootboxCard::SetupCard(TeamPart part, int owned) {
    card->Show(part);
    cardsOwned->SetText(HoldingText(owned));
    // The cast keeps the fraction; a holding of exactly kCardsPerStep gives 1 and also turns the
    // banner on.
    progress->SetFillAmount(static_cast<float>(owned) / kCardsPerStep);
    upgradeAvailableBanner->SetActive(owned >= kCardsPerStep);
}

void LootboxCard::FlyIn() {
    UIAnimation& flight = displayContainer->RequireComponent<UIAnimation>();
    flight.Initialize();
    flight.Animate(false);
}

void LootboxCard::PutAside(Vec2 position) {
    const Vec2 start = RectTransform::Of(Object()).AnchoredPosition();
    Tweens::TweenFloat(*this, 0, 1, {.duration = 0.25f, .easeType = EEaseType::EaseOutQuad, .unscaledTime = true},
                       [=, this](float way) {
                           // `start` and `position` are captured by value, as the tween outlives
                           // this call. Halfway, at 0.5, the default asideScale of 0.4 gives a
                           // scale of 0.7.
                           RectTransform::Of(Object()).SetAnchoredPosition(start + (position - start) * way);
                           Pose().SetLocalScale(Vec3(Lerp(1.f, asideScale, way)));
                       });
}

}  // namespace ZurazUdez
