// The card popup of the main menu: one root with a window to raise an item's stats, one to sell spare cards, and one
// that shows what the player has received. It changes nothing itself: the screen that opened it applies what is
// confirmed.
#pragma once

#include <functional>
#include <map>

#include "app/wallet/Reward.h"
#include "collection/cards/Card.h"
#include "collection/cards/TeamPart.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/patterns/MonoSingleton.h"
#include "race/data/UpgradeInformation.h"

namespace ZurazUdez {

class CardFace;
class LevelUpScreen;
class UnlockingBehavior;

class UpgradeManager : public MonoSingleton<UpgradeManager> {
public:
    // Spends the cards, raises the stat and saves.
    using UpgradeHandler = std::function<void(EStat stat)>;
    // Takes the cards, pays the coins and shows them.
    using TradeHandler = std::function<void(int coins, const Card& card, int quantity)>;

    static constexpr int moneyPerCard = 20;

    static void Describe(Schema<UpgradeManager>& schema);

    // The upgrade window. Nothing for an item that is not owned.
    void SetUpgradesCount(TeamPart item, UpgradeHandler confirmUpgrade);
    // The trade window. Nothing for an item of which no card was ever drawn.
    void TradeCards(TeamPart item, TradeHandler confirmTradeForCoins);

    // These only show: the caller has paid and saved.
    void UnlockItem(TeamPart item);
    void RewardCurrency(CurrencyType type, int amount, bool canDouble = false);
    void GenericCelebration(std::shared_ptr<const Sprite> thumbnail, std::string_view title,
                            std::string_view bannerText);
    // Opens the reveal window, for the caller to fill through what it returns.
    UnlockingBehavior& SetOpenCardPackView();
    // Has the reveal of a pack with that look painted ahead, while it is still on the way.
    void PrepareCardPackView(PackType look);

    // By entry name.
    static std::map<std::string, UpgradeInformation> GetBaseStatsInfo();

    Ref<SceneObject> root;

private:
    // One stat's line in the upgrade window. The second bar shows what was gained since the window opened.
    struct StatLine {
        static void Describe(Schema<StatLine>& schema);

        Ref<Image> value, upgrade;
        Ref<Text> count;
        Ref<Button> button;
    };

    void ShowOnly(SceneObject& window);
    void Close();

    int Points(EStat stat) const;
    Routine SetStatsView();
    void SetButtonInteractability();
    void UpgradeStat(const std::string& stat);
    void ConfirmUpgradeStat(EStat statToUpgrade);

    void AddCardsToTrade() { ChooseCardsToTrade(num_cardsToTrade + 1); }
    void SubsCardsToTrade() { ChooseCardsToTrade(num_cardsToTrade - 1); }
    void ChooseCardsToTrade(int count);
    int MoneyTrade() const { return num_cardsToTrade * moneyPerCard; }
    void CallConfirmTradeDialog();
    void ConfirmTrade();

    void ConfirmationSetup(std::string_view description, std::function<void()> onYes);
    void SetConfirmationDescription(std::string_view description);
    void HideConfirmationDialogue();

    Ref<SceneObject> upgradeWindow, unlockWindow, tradeWindow, confirmationContainer;
    Ref<UnlockingBehavior> unlockingBehavior;
    Ref<LevelUpScreen> statUpScreen;
    Ref<CardFace> upgradeFace, tradeFace, statUpFace;
    // In the order of EStat.
    std::vector<StatLine> stats;
    Ref<Text> cardQuantityText, cardsQuantity_Trade, cardsToTrade_Trade, money_Trade, confirmationDescriptionText;
    Ref<Button> tradeButton, yesButton;

    // The item in the upgrade or the trade window.
    TeamPart part = MiniCharacters::Avatar;
    int num_cardsToTrade = 0;
    UpgradeHandler onUpgrade;
    TradeHandler onTrade;
};

}  // namespace ZurazUdez
