// The desktop's analytics: one JSON line an event, in a file of bounded size. Nothing leaves the machine.
#pragma once

#include <filesystem>

#include "services/analytics/Analytics.h"

namespace Services {

class AnalyticsFile : public AnalyticsService {
public:
    // A full file becomes "<name>.old", in place of the one before it.
    static constexpr uintmax_t kMaxBytes = 256 << 10;

    explicit AnalyticsFile(std::filesystem::path file) : path(std::move(file)) {}

    void Report(AnalyticsChannel channel, std::string_view event, const AnalyticsParameters& parameters) override;

private:
    std::filesystem::path path;
};

}  // namespace Services
