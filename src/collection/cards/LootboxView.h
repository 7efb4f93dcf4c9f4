// The opening of a card pack: each tap brings out the next card. It only shows; the cards are saved already.
// It runs in real time.
#pragma once

#include "collection/cards/LootboxCard.h"

namespace Engine {
struct AudioClip;
}

namespace ZurazUdez {

class LootboxView : public Component {
public:
    static void Describe(Schema<LootboxView>& schema);

    void InitializeLootbox();
    void AddCardToSpawn(int ownedCardsDisplay, TeamPart part) { cardsToSpawn.push_back({ownedCardsDisplay, part}); }
    // Has the pack's look painted ahead, as while its reveal is on the way.
    void Prepare(PackType packType);
    void Play(PackType packType);
    // One tap.
    void OpenPack();
    void Finish();

    SceneObject& GetRoot() const { return *root; }

private:
    struct PackInfo {
        static void Describe(Schema<PackInfo>& schema);

        PackType type = PackType::None;
        std::shared_ptr<const Sprite> packSprite;
    };

    struct CardInfo {
        int cardsOwned;
        TeamPart part;
    };

    void OnStart() override;

    // The cards are made one a frame while the pack drops, and painted ahead, so that none comes out slowly.
    Routine MakeCards();
    LootboxCard& MakeCard(size_t index);
    Routine InitialLock();
    Routine LockForSeconds(float seconds);
    void RevealNext();
    void ShowWhatIsLeft();
    bool IsEmptied() const { return indexToSpawn >= cardsToSpawn.size(); }

    Ref<SceneObject> root, spawnedCardsContainer, continueButton, touchArea;
    Ref<LootboxCard> cardPrefab, newestCard;
    // The pack, and the strip that is torn off it.
    Ref<Image> cardPack, cardPackCut;
    Ref<Text> cardsLeft;
    std::shared_ptr<AudioClip> showCard, festejo, shake, tear;
    std::vector<PackInfo> packsInfo;
    // The row in which earlier cards gather: its middle, and its greatest width and step.
    Vec2 shelf;
    float shelfWidth = 0, shelfStep = 0;
    // For authoring: plays that pack at once.
    bool test = false;
    PackType tp = PackType::LevelUp;

    std::vector<CardInfo> cardsToSpawn;
    // Hidden until they come out, in the order of `cardsToSpawn`.
    std::vector<Ref<LootboxCard>> madeCards;
    size_t indexToSpawn = 0;
    bool locked = false;
};

}  // namespace ZurazUdez
