// One card of the news: a picture and a text, and for some a button that sells a pack or leads to an editor.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "progression/news/NewsInfo.h"
#include "progression/shop/PackSeller.h"

namespace ZurazUdez {

class NewsManager;

class NewsComponent : public PackSeller {
public:
    static void Describe(Schema<NewsComponent>& schema);

    void SetNewsTemplate(ENewsCategoryID id);
    void SetNewsInfo(const NewsInfo& news, std::shared_ptr<const Texture> picture);
    // Without this it sells nothing, whatever its category.
    void SetTransactionDetails(const ServerItemData& item, int discount, PurchaseConfirmation& window);

    Ref<NewsManager> newsManager;

private:
    void GoToEditor();

    Ref<Image> newsContainer;
    std::vector<Ref<Image>> banners;
    // By ENewsCategory.
    std::vector<Color> categoryColors;
    Ref<RawImage> newsImage;
    Ref<Text> category, newsTitle, newsText, priceText, originalPriceText;
    Ref<SceneObject> customizationTemplate, storeTemplate;
    ENewsCategory newsCategory = ENewsCategory::General;

    ENewsCategoryID rawCategory{};
};

}  // namespace ZurazUdez
