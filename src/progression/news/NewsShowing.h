// When the news popup opens by itself: once for each new set of news, and only after the tutorial.
#pragma once

#include <optional>
#include <string_view>

namespace ZurazUdez {

// Whether the popup is shown or hidden after a fetch, or nothing when it stays as it is. The ids are those of the
// cards made and of the set last shown, each followed by a bar; the same ids in another order are another set.
std::optional<bool> ShowsNews(std::string_view ids, std::string_view lastShown, bool isTutorialDone, bool wasAskedFor);

}  // namespace ZurazUdez
