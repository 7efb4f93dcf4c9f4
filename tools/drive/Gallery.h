// Pictures of everything that there is to see. Each script in gallery/ walks to some screens, from the launcher on, as
// a far-advanced player unless its first line is "#! new", and photographs them.
#pragma once

#include "drive/Driver.h"

namespace ZurazUdez::Drive {

// Only the scripts whose names contain `only`. One that fails is logged, and the others still run.
void MakeGallery(const DriverOptions& options, const std::filesystem::path& folder, std::string_view only);

}  // namespace ZurazUdez::Drive
