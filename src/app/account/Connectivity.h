// Whether the game can go online: the system reports a network, and a probe gets its answer.
#pragma once

#include <string>

#include "services/Future.h"

namespace ZurazUdez {

constexpr std::string_view kDefaultProbe = "api/cms/server-date";

// The probe is a web address, or a path on the backend.
Services::Future<bool> CheckConnectivity(const std::string& probe);

}  // namespace ZurazUdez
