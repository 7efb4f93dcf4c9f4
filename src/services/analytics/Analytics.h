// The two services that usage events are reported to.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Services {

using AnalyticsValue = std::variant<int32_t, int64_t, double, std::string>;

// One named value of an event; the variant keeps its number type, so an implementation has to
// handle all four alternatives.
struct AnalyticsParameter {
    std::string key;
    AnalyticsValue value;

    bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

enum class AnalyticsChannel { Engine, Backend };

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // The event name is only borrowed for the call, so an implementation that reports later must
    // copy it.
    virtual void Report(AnalyticsChannel channel, std::string_view event, const AnalyticsParameters& parameters) = 0;
};

}  // namespace Services
