#include "engine/ui/controls/ScrollView.h"
#include "progression/news/NewsComponent.h"
#include "progression/news/NewsInfo.h"
#include "support/UiTest.h"

namespace ZurazUdez {
namespace {

class NewsCard : public UiTest {
protected:
    // A card alone on the screen, with this story.
    ScrollView& ShowStory(std::string story) {
        Show("- {use: News Card}");
        NewsInfo news;
        news.title = "Headline";
        news.text = std::move(story);
        FindComponent<NewsComponent>()->SetNewsInfo(news, nullptr);
        RunFrames(1);
        return Get<ScrollView>("Room");
    }
};

TEST_F(NewsCard, AStoryTooLongForItRollsUpThroughItAndBeginsAgain) {
    std::string story;
    for (int sentence = 0; sentence < 12; ++sentence) story += "Race all week long and win a ticket to the final. ";
    ScrollView& room = ShowStory(story);
    ASSERT_GT(Box("Story")[3] - Box("Story")[1], Box("Room")[3] - Box("Room")[1]) << "the story must overflow";

    // It rests a second at the top, takes twenty to reach the bottom, rests half a second there, and starts over.
    float elapsed = 0;
    for (const auto& [seconds, shown] : {std::pair(0.9f, 1.f), {11, 0.5f}, {20.9f, 0}, {21.4f, 0}, {21.6f, 1}}) {
        RunSeconds(seconds - elapsed);
        elapsed = seconds;
        EXPECT_NEAR(room.VerticalNormalizedPosition(), shown, 0.02f) << seconds << " s";
    }
}

}  // namespace
}  // namespace ZurazUdez
