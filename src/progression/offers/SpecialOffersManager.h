// Picks the item of a daily special offer, and notes which kind of offer it made last.
#pragma once

#include <string>

namespace ZurazUdez {

enum class ESpecialOffer {
    CardOfTheDay,
    AvatarOfTheDay,
    StickerOfTheDay,
    StarterPack,
    Holiday,
    Achievement,
    MonthlyDayDiscount,
};

class SpecialOffersManager {
public:
    // A card id. Of ten, three are a card that the player holds, four one that was never drawn, and three any.
    std::string CreateCardOfTheDay();
    void CreateAvatarOfTheDay() { currentOffer = ESpecialOffer::AvatarOfTheDay; }
    void CreateStickerOfTheDay() { currentOffer = ESpecialOffer::StickerOfTheDay; }

    ESpecialOffer currentOffer = ESpecialOffer::CardOfTheDay;
};

}  // namespace ZurazUdez
