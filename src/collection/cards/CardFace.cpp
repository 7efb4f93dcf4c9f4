/*
 * Dresses a card from the item's entry in TeamComponents, and words the holding and the kind for
 * the screens that show cards.
 */
#include "collection/cards/CardFace.h"

#include "framework/localization/Localization.h"
#include "progression/upgrades/CardRules.h"
#include "race/data/TeamComponents.h"

namespace ZurazUdez {

const Registered<CardFace> registered;

void CardFace::Describe(Schema<CardFace>& schema) {
    schema.Required("cardName", &CardFace::cardName)
        .Required("cardIMG", &CardFace::cardIMG)
        .Required("cardColor", &CardFace::cardColor)
        .Required("cardGlow", &CardFace::cardGlow)
        .Required("glows", &CardFace::glows);
}

void CardFace::Show(TeamPart part) {
    // The item must have an entry, as the fields below are all read from it.
    const TeamComponentData& entry = *TeamComponents::Instance()->Get(part);
    cardName->SetText(entry.DisplayName());
    cardIMG->SetSprite(entry.card);
    cardColor->SetColor(entry.characterColor);
    if (entry.characterType != CharacterType::NONE) {
        // The sprites leave out NONE, hence the shift by one: type 1 takes glows[0]. A type past
        // the end of the list makes at() throw.
        cardGlow->SetSprite(glows.at(static_cast<size_t>(entry.characterType) - 1));
    }
}

std::string HoldingText(int held) {
    // The count is not capped, so 12 held cards read "12/5".
    return fmt::format("{}/{}", held, kCardsPerStep);
}

const std::string& KindWord(CardType kind) {
    return Localization::GetLocalizedString(kind == CardType::Character ? "MAINMENU_CHARACTER"
                                            : kind == CardType::Kart    ? "MAINMENU_KART"
                                                                        : "MAINMENU_LLANTAS",
                                            "MAIN_MENU");
}

}  // namespace ZurazUdez
