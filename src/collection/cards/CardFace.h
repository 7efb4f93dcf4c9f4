// The front of a card, wherever one is shown: the item's name and picture on its colour, over its theme's glow.
#pragma once

#include "collection/cards/TeamPart.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ZurazUdez {

class CardFace : public Component {
public:
    static void Describe(Schema<CardFace>& schema);

    void Show(TeamPart part);

private:
    Ref<Text> cardName;
    Ref<Image> cardIMG, cardColor, cardGlow;
    // In the order of CharacterType, from Classic.
    std::vector<std::shared_ptr<const Sprite>> glows;
};

// "3/5": cards held, over those that an unlock or an upgrade takes.
std::string HoldingText(int held);
// "Character", in the current language.
const std::string& KindWord(CardType kind);

}  // namespace ZurazUdez
