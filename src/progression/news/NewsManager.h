// The news popup. It fetches the news at each start of the menu, and once the tutorial is over it opens by itself
// whenever they are not the ones that it showed last.
#pragma once

#include "progression/news/NewsComponent.h"
#include "progression/shop/PurchaseConfirmation.h"

namespace ZurazUdez {

class NewsManager : public Component {
public:
    static void Describe(Schema<NewsManager>& schema);

    void ShowNews();
    void HideNews() { root->SetActive(false); }

private:
    void OnCreate() override;

    Routine GetTodayNews();
    Routine GetStoreItemsFromServer();
    void AddCard(const NewsInfo& news, std::shared_ptr<const Texture> picture);
    void ShowIfNew(const std::string& ids);

    Ref<SceneObject> root, newsContainer, emptyNotice;
    Ref<NewsComponent> newsComponent;
    Ref<PurchaseConfirmation> confirmWindow;
    std::string getNews = "/api/cms/news/get/";
    std::string getStoreItemsURL = "api/cms/get-store-item/all";

    StoreCatalogue catalogue;
    bool hasCatalogue = false;
    // Of the cards; empty when they could not be fetched.
    std::string currentLang;
    // The player has asked for the news that are being fetched.
    bool overrideShow = false;
    RoutineHandle fetch;
};

}  // namespace ZurazUdez
