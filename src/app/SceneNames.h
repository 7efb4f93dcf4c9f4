// The scenes that the app shell moves between.
#pragma once

#include <string_view>

namespace ZurazUdez {

constexpr std::string_view kLauncherScene = "Launcher";
constexpr std::string_view kMainMenuScene = "Main Menu";
constexpr std::string_view kLoadingScene = "LoadingScene";
constexpr std::string_view kTutorialScene = "FTUE Track";

}  // namespace ZurazUdez
