// The REST protocol without the network: finds a request's route, checks its token and runs it. Thread-safe.
#pragma once

#include <array>
#include <atomic>
#include <filesystem>

#include "server/backend/api/Route.h"

namespace Server {

class Api {
public:
    // `publicUrl` may be empty; see BackendOptions.
    Api(const std::filesystem::path& dataFolder, Catalogue catalogue, std::string publicUrl);

    Response Answer(const Request& request);

private:
    Response Run(const Route& route, const Request& request, std::string_view argument);
    void RecordUse(std::string_view token);

    Catalogue catalogue;
    std::string publicUrl;
    Limits limits;
    Database writer;
    std::array<Database, 3> readers;
    std::atomic<size_t> readsSoFar = 0;
};

}  // namespace Server
