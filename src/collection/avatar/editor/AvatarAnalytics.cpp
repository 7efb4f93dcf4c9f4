/*
 * Finds the events that belong to an item's featureType and reports the one asked for, with the
 * item's featureId attached. The public functions differ in the column of the table that they hand
 * to Report as a pointer to member.
 */
#include "collection/avatar/editor/AvatarAnalytics.h"

#include "app/analytics/AnalyticsManager.h"

namespace ZurazUdez::AvatarAnalytics {
namespace {

using enum EAnalyticsEvent_Customization;
using Event = std::optional<EAnalyticsEvent_Customization>;

struct EventsOfKind {
    std::string_view featureType;
    Event bought, used, colored = std::nullopt;
};

constexpr EventsOfKind kEvents[] = {
    {"Pants", T_AvatarCustomize_Pants_Buyed, T_AvatarCustomize_Pants_Used},
    {"Glasses", T_AvatarCustomize_Glasses_Buyed, T_AvatarCustomize_Glasses_Used, T_AvatarCustomize_Glasses_Colours},
    {"Hair", T_AvatarCustomize_Hair_Buyed, T_AvatarCustomize_Hair_Used, T_AvatarCustomize_Hair_Colours},
    {"Hat", T_AvatarCustomize_Hats_Buyed, T_AvatarCustomize_Hats_Used},
    {"Shirt", T_AvatarCustomize_Tshirts_Buyed, T_AvatarCustomize_Tshirts_Used},
};

void Report(const Feature& item, Event EventsOfKind::*which, AnalyticsManager::Parameters parameters = {}) {
    const auto kind = std::ranges::find(kEvents, item.featureType, &EventsOfKind::featureType);
    // A row without this event ends here silently, as does a kind that has no row: pants, for one,
    // leave `colored` at nullopt.
    if (kind == std::end(kEvents) || !(kind->*which)) return;
    parameters.push_back({"item", item.featureId});
    AnalyticsManager::ReportAnalyticsEvent_Customization(*(kind->*which), parameters);
}

}  // namespace

void ReportBought(const Feature& item) {
    Report(item, &EventsOfKind::bought);
}

void ReportUsed(const Feature& item) {
    Report(item, &EventsOfKind::used);
}

void ReportColor(const Feature& item, Color color) {
    // Pure red gives "FF0000"; the alpha byte is left out.
    const glm::u8vec4 bytes = color.ToBytes();
    Report(item, &EventsOfKind::colored, {{"color", fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b)}});
}

}  // namespace ZurazUdez::AvatarAnalytics
