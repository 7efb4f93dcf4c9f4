/*
 * Checks two small decisions about the news: whether they are shown, and which text key labels a
 * category. Both are plain functions of their arguments, so neither a scene nor a save is needed.
 */
#include <gtest/gtest.h>

#include "progression/news/NewsInfo.h"
#include "progression/news/NewsShowing.h"

namespace ZurazUdez {
namespace {

TEST(News, OpenByThemselvesOnceForEachNewSetAndWheneverTheyAreAskedFor) {
    struct Case {
        std::string_view ids, lastShown;
        bool isTutorialDone, wasAskedFor;
        // Empty means not decided yet, which differs from a decision against showing.
        std::optional<bool> shows;
    };
    // The sets are compared as text, so the same ids in another order, or fewer of them, count as
    // new. An empty set never opens by itself. During the tutorial the answer stays open, unless
    // the player asked for the news, which wins over everything else, even with nothing to show.
    for (const auto& [ids, lastShown, isTutorialDone, wasAskedFor, shows] : {
             Case{"12|15|", "", true, false, true},
             {"12|15|", "12|15|", true, false, false},
             {"15|12|", "12|15|", true, false, true},
             {"12|", "12|15|", true, false, true},
             {"", "12|15|", true, false, false},
             {"", "", true, false, false},
             {"12|15|", "", false, false, std::nullopt},
             {"12|15|", "12|15|", false, true, true},
             {"", "", true, true, true},
         }) {
        EXPECT_EQ(ShowsNews(ids, lastShown, isTutorialDone, wasAskedFor), shows)
            << ids << " after " << lastShown << (isTutorialDone ? "" : ", in the tutorial")
            << (wasAskedFor ? ", asked for" : "");
    }
}

TEST(News, ACategoryThatTheGameDoesNotKnowKeepsItsNumberInTheLabel) {
    // The number is written out with its sign, so -2 gives NEWS_-2. An unknown category thus still
    // has a label that tells which one it was.
    for (const auto& [category, key] : {std::pair{3, "NEWS_COINS"},
                                        {1, "NEWS_OFFERS"},
                                        {14, "NEWS_GENERAL"},
                                        {0, "NEWS_0"},
                                        {15, "NEWS_15"},
                                        {-2, "NEWS_-2"}}) {
        EXPECT_EQ(LabelKeyOf(static_cast<ENewsCategoryID>(category)), key);
    }
}

}  // namespace
}  // namespace ZurazUdez
