/*
 * Fetches the news and the store catalogue in two routines and turns each news item that has a
 * picture into a card. OnCreate starts both; GetTodayNews waits for hasCatalogue before it builds
 * cards, because AddCard looks up the pack that a card sells. ShowIfNew then decides whether the
 * popup opens. ShowNews either raises the cards at hand or, when the language has changed or the
 * last fetch failed, starts the fetch again, with currentLang and overrideShow carrying its
 * request across.
 */
#include "progression/news/NewsManager.h"

#include "app/PreferenceKeys.h"
#include "app/backend/ServerManager.h"
#include "app/popups/ErrorManager.h"
#include "app/save/DataManager.h"
#include "engine/storage/Prefs.h"
#include "framework/localization/Localization.h"
#include "progression/news/NewsShowing.h"
#include "race/data/TeamComponentData.h"
#include "race/flow/TutorialSteps.h"
#include "services/http/Http.h"

namespace ZurazUdez {
namespace {

const Registered<NewsManager> registered;

// The ids of the news last shown, each followed by a bar.
constexpr std::string_view kShownKey = "News";
constexpr std::string_view kFetch = "GetTodayNews";

// Bytes whose first visible character is '<' are taken for an SVG and drawn at 640 by 360; all
// others are decoded as a bitmap, with 2048 as the limit for the side. Without a result,
// GetTodayNews skips the item.
std::optional<Bitmap> ReadPicture(std::string_view bytes) {
    constexpr uint32_t kLongestSide = 2048;
    constexpr Vec2i kDrawnSize{640, 360};
    const bool isDrawing = Trim(bytes).starts_with('<');
    return isDrawing ? Bitmap::FromSvg(bytes, kDrawnSize) : Bitmap::Decode(bytes, kLongestSide);
}

std::string ChosenLanguage() {
    return ToLower(Prefs().GetString(PreferenceKeys::kLanguage, "EN"));
}

// Offers and CardPacks share one look, so both sell card packs. A category without a kind gets a
// card that sells nothing.
std::optional<EStoreItem> KindSoldBy(ENewsCategoryID category) {
    if (category == ENewsCategoryID::Coins) return EStoreItem::coinPack;
    if (LookOf(category) == ENewsCategory::CardPacks) return EStoreItem::cardPack;
    return std::nullopt;
}

// A short code names a team part once its underscores are spaces; items that name none are passed
// over.
void PriceRoster(const StoreItems& items) {
    for (const ServerItemData& item : items) {
        if (const std::optional<TeamPart> part = TeamPart::FromName(ReplaceAll(item.shortCode, "_", " "))) {
            Resources::Load<TeamComponentData>("Team/" + part->Name())->priceInGems = item.price;
        }
    }
}

}  // namespace

void NewsManager::Describe(Schema<NewsManager>& schema) {
    schema.Required("root", &NewsManager::root)
        .Required("newsContainer", &NewsManager::newsContainer)
        .Required("emptyNotice", &NewsManager::emptyNotice)
        .Required("newsComponent", &NewsManager::newsComponent)
        .Required("confirmWindow", &NewsManager::confirmWindow)
        .Field("getNews", &NewsManager::getNews)
        .Field("getStoreItemsURL", &NewsManager::getStoreItemsURL);
    schema.Method("ShowNews", &NewsManager::ShowNews).Method("HideNews", &NewsManager::HideNews);
}

void NewsManager::OnCreate() {
    fetch = StartRoutine(GetTodayNews(), kFetch);
    StartRoutine(GetStoreItemsFromServer());
}

void NewsManager::ShowNews() {
    // A fetch sets currentLang as it starts, so a match means that the cards are there or on their
    // way. A failed fetch clears it, which leads to a new try below.
    if (currentLang == ChosenLanguage()) {
        // Asked for while they are still on their way, they stay up when they come.
        overrideShow = overrideShow || fetch.IsRunning();
        return root->SetActive(true);
    }
    overrideShow = true;
    // The running fetch has to stop first, or two of them would fill the same container.
    StopRoutine(kFetch);
    fetch = StartRoutine(GetTodayNews(), kFetch);
}

Routine NewsManager::GetStoreItemsFromServer() {
    bool isOnline = true;
    const std::function<void()> loadOffline = [&] {
        isOnline = false;
        catalogue.LoadOffline();
    };
    // The callback changes a local of this routine, which stays alive because the routine waits
    // here for the call to end.
    co_await catalogue.GetStoreItemsFromServer(getStoreItemsURL, loadOffline);
    if (isOnline) PriceRoster(catalogue.OfKind(EStoreItem::team));
    // Set after the offline catalogue as well, since GetTodayNews would otherwise wait without
    // end.
    hasCatalogue = true;
}

Routine NewsManager::GetTodayNews() {
    while (!newsContainer->Children().empty()) DestroyNow(newsContainer->Children().back());
    emptyNotice->SetActive(true);
    // Set before the request goes out, so that ShowNews does not start a second fetch for the same
    // language meanwhile.
    currentLang = ChosenLanguage();

    const BackendAnswer answer = co_await ServerManager::Get(getNews + Services::EscapeUrl(currentLang));
    const std::optional<std::vector<NewsInfo>> news = answer.Ok() ? ReadNewsResponse(answer.json) : std::nullopt;
    if (!news) {
        Log::Warning("No news: {}", answer.Ok() ? "the answer holds no list" : answer.error);
        // With no language noted, the next ShowNews fetches again instead of raising an empty
        // popup.
        currentLang.clear();
        overrideShow = false;
        ErrorManager::Instance()->TriggerError(Localization::GetLocalizedString("ERROR_SERVER", "ERRORS"), false);
        co_return;
    }

    co_await Until([this] { return hasCatalogue; });
    std::string ids;
    for (const NewsInfo& item : *news) {
        std::optional<Bitmap> picture;
        if (IsWebAddress(item.image)) {
            // The pictures are fetched one after another, which keeps the cards in the order of
            // the answer.
            const Services::HttpResponse file = co_await Services::Fetch(Services::HttpRequest::Get(item.image));
            if (file.Ok()) picture = ReadPicture(file.body);
        }
        if (picture) {
            AddCard(item, std::make_shared<Texture>(std::move(*picture)));
            // Only items that became cards count. If 8 of the items 7, 8 and 9 has no picture, the
            // set is "7|9|"; once its picture loads, "7|8|9|" is a new set and the popup can open
            // again.
            ids += fmt::format("{}|", item.id);
        } else {
            Log::Warning("The news item {} has no picture", item.id);
        }
    }
    ShowIfNew(ids);
}

void NewsManager::AddCard(const NewsInfo& news, std::shared_ptr<const Texture> picture) {
    // The notice goes with the first card, so it stays up when no item has a picture.
    emptyNotice->SetActive(false);
    NewsComponent& card = Instantiate(*newsComponent, newsContainer);
    card.newsManager = this;
    card.SetNewsTemplate(news.category_id);
    card.SetNewsInfo(news, std::move(picture));

    const std::optional<EStoreItem> kind = KindSoldBy(news.category_id);
    const std::optional<ServerItemData> pack = kind ? catalogue.GetStoreItem(news.item_id, *kind) : std::nullopt;
    // A pack that is missing from the catalogue or is given for an ad leaves the card without a
    // sale.
    if (pack && !pack->IsForAd()) card.SetTransactionDetails(*pack, news.discount, *confirmWindow);
}

void NewsManager::ShowIfNew(const std::string& ids) {
    const bool isTutorialDone = DataManager::LocalData().FTUE_Progress >= kTutorialDone;
    const std::optional<bool> shows =
        ShowsNews(ids, Prefs().GetString(kShownKey), isTutorialDone, std::exchange(overrideShow, false));
    // During the tutorial the stored ids stay untouched too, so the same news still count as new
    // once it is over.
    if (!shows) return;
    root->SetActive(*shows);
    Prefs().SetString(kShownKey, ids);
}

}  // namespace ZurazUdez
