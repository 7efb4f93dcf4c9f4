#include "progression/news/NewsShowing.h"

namespace ZurazUdez {

std::optional<bool> ShowsNews(std::string_view ids, std::string_view lastShown, bool isTutorialDone, bool wasAskedFor) {
    // The player who asked sees them, even when they are the ones seen before or there are none.
    if (wasAskedFor) return true;
    if (!isTutorialDone) return std::nullopt;
    return !ids.empty() && ids != lastShown;
}

}  // namespace ZurazUdez
