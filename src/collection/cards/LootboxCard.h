// A card that has come out of a pack, with how many of it the player now holds.
#pragma once

#include "collection/cards/CardFace.h"

namespace ZurazUdez {

class LootboxCard : public Component {
public:
    static void Describe(Schema<LootboxCard>& schema);

    void SetupCard(TeamPart part, int owned);
    // It comes out, flying in.
    void FlyIn();
    // Makes room for the next: it shrinks, and glides to that anchored position.
    void PutAside(Vec2 position);

private:
    Ref<CardFace> card;
    Ref<Text> cardsOwned;
    Ref<Image> progress;
    Ref<SceneObject> upgradeAvailableBanner, displayContainer;
    float asideScale = 0.4f;
};

}  // namespace ZurazUdez
