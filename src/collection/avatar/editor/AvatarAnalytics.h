// What the avatar editor reports about an item. Each kind of item has events of its own; an unknown kind has none.
#pragma once

#include "collection/avatar/AvatarSkinFeature.h"

namespace ZurazUdez::AvatarAnalytics {

void ReportBought(const Feature& item);
void ReportUsed(const Feature& item);
// Only glasses and hair have this event.
void ReportColor(const Feature& item, Color color);

}  // namespace ZurazUdez::AvatarAnalytics
