/*
 * Turns each event into one JSON object and appends it as a line, moving the file aside first once
 * it has reached its limit.
 */
#include "services/analytics/AnalyticsFile.h"

#include <fstream>

#include "engine/core/DateTime.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"

namespace Services {

using Engine::Json;

void AnalyticsFile::Report(AnalyticsChannel channel, std::string_view event, const AnalyticsParameters& parameters) {
    Json values = Json::object();
    for (const auto& [key, value] : parameters) {
        values[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    const Json line = {{"time", Engine::DateTime::UtcNow().ToIsoString()},
                       {"channel", Engine::EnumName(channel)},
                       {"event", event},
                       {"parameters", std::move(values)}};

    std::error_code error;
    // A missing file sets the error and skips the move. The size is checked before writing, so the
    // last line may cross the limit.
    if (const uintmax_t size = std::filesystem::file_size(path, error); !error && size >= kMaxBytes) {
        std::filesystem::rename(path, path.string() + ".old", error);
        if (error) return;
    }
    // Invalid UTF-8 is replaced, where the default handler would throw.
    std::ofstream(path, std::ios::app) << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace Services
