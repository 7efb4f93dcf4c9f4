// One day's tile of the login calendar. It shows its reward, and pays it when the calendar says so.
#pragma once

#include "app/wallet/Reward.h"
#include "engine/Vocabulary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ZurazUdez {

class DailyReward : public Component {
public:
    static void Describe(Schema<DailyReward>& schema);

    // From 1.
    void SetDay(int newDay);
    void SetReward(Reward newReward, bool isToday);
    void SetDone() { ShowDone(true); }
    void SetLocked() { ShowDone(false); }
    // Pays the reward, marked as paid under the key.
    void ClaimReward(std::string_view paidKey);

private:
    void ShowDone(bool isDone);

    Ref<Text> day, rewardText;
    Ref<Image> rewardIcon;
    // `availableBox` is the frame of today's tile.
    Ref<SceneObject> rewardObj, doneObj, availableBox;
    std::shared_ptr<const Sprite> coinSprite, gemSprite;
    Reward reward;
};

}  // namespace ZurazUdez
