/*
 * Fills one news entry and leads from it to an editor or a purchase. SetNewsTemplate sets the look
 * and hides the store part, SetNewsInfo writes the texts, and SetTransactionDetails turns the
 * store part on for an entry that sells something. They need to run in that order, since the sale
 * takes its name from the title on screen and a later SetNewsTemplate would hide the price again.
 */
#include "progression/news/NewsComponent.h"

#include "collection/avatar/editor/AvatarCustomizationPanel.h"
#include "collection/kart/editor/KartCustomizationView.h"
#include "framework/localization/Localization.h"
#include "progression/news/NewsManager.h"

namespace ZurazUdez {

const Registered<NewsComponent> registered;

void NewsComponent::Describe(Schema<NewsComponent>& schema) {
    schema.Inherit<PackSeller>();
    schema.Required("newsContainer", &NewsComponent::newsContainer)
        .Field("banners", &NewsComponent::banners)
        .Required("categoryColors", &NewsComponent::categoryColors)
        .Required("newsImage", &NewsComponent::newsImage)
        .Required("category", &NewsComponent::category)
        .Required("newsTitle", &NewsComponent::newsTitle)
        .Required("newsText", &NewsComponent::newsText)
        .Required("priceText", &NewsComponent::priceText)
        .Required("originalPriceText", &NewsComponent::originalPriceText)
        .Required("customizationTemplate", &NewsComponent::customizationTemplate)
        .Required("storeTemplate", &NewsComponent::storeTemplate)
        .Field("newsCategory", &NewsComponent::newsCategory)
        .Method("GoToEditor", &NewsComponent::GoToEditor);
}

void NewsComponent::SetNewsTemplate(ENewsCategoryID id) {
    // The exact ID is kept beside the broader newsCategory, because GoToEditor needs it to tell
    // avatar items from the rest.
    rawCategory = id;
    const std::optional<ENewsCategory> look = LookOf(id);
    // An ID without a look of its own keeps the category the component already has, so the colour
    // lookup below still has a valid key.
    newsCategory = look.value_or(newsCategory);
    // The colours are indexed by the enum's value, so their authored order must follow
    // ENewsCategory, and a list that is too short throws here.
    const Color color = categoryColors.at(static_cast<size_t>(newsCategory));
    newsContainer->SetColor(color);
    for (Image* banner : banners) banner->SetColor(color);
    // A category that came after this version has no text here, and its label stays empty until one is written.
    const std::string label = LabelKeyOf(id);
    category->SetText(Localization::HasKey(label, "NEWS") ? Localization::GetLocalizedString(label, "NEWS") : "");
    customizationTemplate->SetActive(newsCategory == ENewsCategory::Customization);
    storeTemplate->SetActive(false);
}

void NewsComponent::SetNewsInfo(const NewsInfo& news, std::shared_ptr<const Texture> picture) {
    Object().SetName(fmt::format("News {}", news.id));
    newsImage->texture = std::move(picture);
    newsTitle->SetText(news.title);
    newsText->SetText(news.text);
}

void NewsComponent::SetTransactionDetails(const ServerItemData& item, int discount, PurchaseConfirmation& window) {
    // The title is read back from the label, so SetNewsInfo must have written it by now.
    Sell(item, newsTitle->GetText(), window);
    storeTemplate->SetActive(true);
    priceText->SetNumber(item.price);
    // The item's price is what is charged now; the price before the discount is worked out from it
    // and the discount.
    originalPriceText->SetNumber(WholePrice(item.price, discount));
}

void NewsComponent::GoToEditor() {
    // The news closes first, so that it does not stay over the editor.
    newsManager->HideNews();
    if (rawCategory == ENewsCategoryID::AvatarItems) {
        FindComponent<AvatarCustomizationPanel>()->LoadAvatarView(AvatarEditorOrigin::Home);
    } else {
        // Everything except avatar items opens the kart editor, including an ID that has no look
        // of its own.
        FindComponent<KartCustomizationView>()->LoadView(KartEditorOrigin::Home);
    }
}

}  // namespace ZurazUdez
