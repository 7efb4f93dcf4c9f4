/*
 * Turns an event's enum member into its name and sends it, with its parameters, to two analytics
 * channels. The public methods differ in the enum they accept and all end in Report, which passes
 * the parameters unchanged to the Engine channel and then through ReportToFirebase to the Backend
 * channel. No state is kept between calls.
 */
#include "app/analytics/AnalyticsManager.h"

#include "engine/core/EnumNames.h"
#include "services/Phone.h"

namespace ZurazUdez {

using Engine::EnumName;
using Services::AnalyticsChannel;

void AnalyticsManager::ReportAnalyticsEvent_General(EAnalyticsEvent_General event, const Parameters& parameters) {
    // The name is the member's own spelling, so Errors_Network is sent as "Errors_Network".
    Report(EnumName(event), parameters);
}

void AnalyticsManager::ReportAnalyticsEvent_Gameplay(EAnalyticsEvent_Gameplay event, const Parameters& parameters) {
    Report(EnumName(event), parameters);
}

void AnalyticsManager::ReportAnalyticsEvent_Tracks(EAnalyticsEvent_Tracks event, const Parameters& parameters) {
    Report(EnumName(event), parameters);
}

void AnalyticsManager::ReportAnalyticsEvent_Missions(EAnalyticsEvent_Missions event, const Parameters& parameters) {
    Report(EnumName(event), parameters);
}

void AnalyticsManager::ReportAnalyticsEvent_Events(EAnalyticsEvent_Events event, const Parameters& parameters) {
    Report(EnumName(event), parameters);
}

void AnalyticsManager::ReportAnalyticsEvent_Team(EAnalyticsEvent_Team event, const Parameters& parameters) {
    Report(EnumName(event), parameters);
}

void AnalyticsManager::ReportAnalyticsEvent_Store(EAnalyticsEvent_Store event, const Parameters& parameters,
                                                  std::string_view specificEventId) {
    // The parameters given by the caller are dropped on this path, for both channels.
    if (!specificEventId.empty()) return Report(specificEventId, {});
    Report(EnumName(event), parameters);
}

void AnalyticsManager::ReportAnalyticsEvent_Cards(EAnalyticsEvent_Cards event, const Parameters& parameters) {
    Report(EnumName(event), parameters);
}

void AnalyticsManager::ReportAnalyticsEvent_Customization(EAnalyticsEvent_Customization event,
                                                          const Parameters& parameters) {
    Report(EnumName(event), parameters);
}

void AnalyticsManager::ReportAnalyticsEvent_Arcade(EAnalyticsEvent_Arcade event, const Parameters& parameters) {
    Report(EnumName(event), parameters);
}

void AnalyticsManager::ReportAnalyticsEvent_Ads(EAnalyticsEvent_Ads event, const Parameters& parameters) {
    Report(EnumName(event), parameters);
}

void AnalyticsManager::Report(std::string_view event, const Parameters& parameters) {
    Services::Phone().analytics->Report(AnalyticsChannel::Engine, event, parameters);
    ReportToFirebase(event, parameters);
}

// This service has no 64-bit integers.
void AnalyticsManager::ReportToFirebase(std::string_view event, Parameters parameters) {
    // Works on a copy, as parameters is taken by value, so the caller's set keeps its integers.
    // Values of other types pass unchanged.
    for (auto& [key, value] : parameters) {
        // The double is computed before the assignment replaces the integer that wide points to;
        // wide must not be read after it. Whole numbers stay exact up to 2^53, beyond which they
        // are rounded: 9007199254740993 becomes 9007199254740992.
        if (const auto* wide = std::get_if<int64_t>(&value)) value = static_cast<double>(*wide);
    }
    Services::Phone().analytics->Report(AnalyticsChannel::Backend, event, parameters);
}

}  // namespace ZurazUdez
