// Where the whole game reports its usage events. Each goes at once to both analytics services; nothing is queued.
//
//     AnalyticsManager::ReportAnalyticsEvent_General(EAnalyticsEvent_General::Errors_Network, {{"count", 1}});
#pragma once

#include "app/analytics/AnalyticsEvents.h"
#include "services/analytics/Analytics.h"

namespace ZurazUdez {

class AnalyticsManager {
public:
    using Parameters = Services::AnalyticsParameters;

    static void ReportAnalyticsEvent_General(EAnalyticsEvent_General event, const Parameters& parameters);
    static void ReportAnalyticsEvent_Gameplay(EAnalyticsEvent_Gameplay event, const Parameters& parameters);
    static void ReportAnalyticsEvent_Tracks(EAnalyticsEvent_Tracks event, const Parameters& parameters);
    static void ReportAnalyticsEvent_Missions(EAnalyticsEvent_Missions event, const Parameters& parameters);
    static void ReportAnalyticsEvent_Events(EAnalyticsEvent_Events event, const Parameters& parameters);
    static void ReportAnalyticsEvent_Team(EAnalyticsEvent_Team event, const Parameters& parameters);
    // A specific id is reported in place of the event, and without parameters.
    static void ReportAnalyticsEvent_Store(EAnalyticsEvent_Store event, const Parameters& parameters,
                                           std::string_view specificEventId = {});
    static void ReportAnalyticsEvent_Cards(EAnalyticsEvent_Cards event, const Parameters& parameters);
    static void ReportAnalyticsEvent_Customization(EAnalyticsEvent_Customization event, const Parameters& parameters);
    static void ReportAnalyticsEvent_Arcade(EAnalyticsEvent_Arcade event, const Parameters& parameters);
    static void ReportAnalyticsEvent_Ads(EAnalyticsEvent_Ads event, const Parameters& parameters);

private:
    static void Report(std::string_view event, const Parameters& parameters);
    static void ReportToFirebase(std::string_view event, Parameters parameters);
};

}  // namespace ZurazUdez
