// The popup that shows what the player has just received, one thing after the other. It pays nothing but the second
// half of a doubled reward. Open it through the card popup:
//
//     UpgradeManager::Instance()->SetOpenCardPackView().SetupView(EUnlockType::Currency, {gems, ticket});
#pragma once

#include "app/wallet/Reward.h"
#include "collection/avatar/AvatarSkinFeature.h"
#include "collection/cards/Card.h"
#include "collection/cards/TeamPart.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace Engine {
struct AudioClip;
}  // namespace Engine

namespace ZurazUdez {

class CardFace;
class LootboxView;

enum class EUnlockType { Currency = 0, Cards = 1, AvatarItem = 3 };

class UnlockingBehavior : public Component {
public:
    static void Describe(Schema<UnlockingBehavior>& schema);

    // Each card has its count after the grant, and `previousCards` the counts before. Cards with a pack look go on to
    // the pack's reveal.
    void SetupView(EUnlockType eUnlock, std::vector<Reward> newRewards, std::vector<Card> cards = {},
                   std::vector<int> previousCards = {}, PackType packType = PackType::None, bool canDouble = false);
    // The first reward, then the item that has become available.
    void SetupItemView(const Feature& item, std::vector<Reward> newRewards);
    void SetupAvatarItemBoughtView(const Feature& item);
    void GenericSetup(std::shared_ptr<const Sprite> icon, std::string_view title, std::string_view banner);
    // A character, kart or set of tires that the player owns from now on.
    void SetupUnlockedView(TeamPart item);

    void PreparePack(PackType packType);

    void NextReward();
    void Close();

private:
    void Begin(EUnlockType type, size_t pages);
    void FillInformation(size_t index);
    void ShowPage(std::string_view name, Color color, std::string_view banner = {});
    void ShowIcon(std::shared_ptr<const Sprite> icon);
    void ShowQuantity(std::string_view captionKey, std::string_view quantity);
    void ShowReward(Reward reward);
    void ShowAvatarItem(std::string_view bannerKey);
    void ShowTeamPart(TeamPart item, std::string_view banner);
    Routine ShowCard(size_t cardsIndex);
    void CallCardMovingAnimation();
    void CallAddCardAnimation(size_t cardsIndex);
    void OpenPack(PackType packType);

    void WaitForDouble();
    void SetDoubleCurrency(bool wasWatched);

    Ref<SceneObject> parentRoot, upgradeBanner, quantityContainer;
    // Plays anew for each thing shown.
    Ref<SceneObject> page;
    Ref<Text> itemName, quantityText, youHaveText, bannerText, buttonText;
    Ref<Image> itemIcon;
    Ref<CardFace> cardIcon, cardIcon_Movable;
    Ref<Button> doubleRewardButton, collectButton;
    Ref<LootboxView> lootboxView;
    // Entry 0 for gems and avatar items, entry 2 for coins and tickets, entry 1 for all else.
    std::vector<Color> characterColors;
    std::shared_ptr<const Sprite> coinIMG, gemIMG, ticketIMG;
    std::shared_ptr<AudioClip> showCard, collect;

    EUnlockType unlockType = EUnlockType::Currency;
    std::vector<Reward> rewards;
    std::vector<Card> generatedCards;
    std::vector<int> previousCardQuantity;
    std::shared_ptr<const Sprite> avatarItem;
    size_t rewardsIndex = 0, pageCount = 0;
    // The reward for which an advert is being watched.
    Reward rewardToDouble;
};

}  // namespace ZurazUdez
