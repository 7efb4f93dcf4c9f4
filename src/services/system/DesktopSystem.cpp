/*
 * Answers from the launch settings where they decide the matter, and passes the rest to the
 * desktop platform layer.
 */
#include "services/system/DesktopSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Desktop.h"
#include "services/LaunchSettings.h"
#include "services/http/HttpMessage.h"

namespace Services {

using namespace Engine;

bool DesktopSystem::IsNetworkReachable() const {
    // No connection is tried: a configured backend address counts as a network.
    return !Launch().backendUrl.empty();
}

std::string DesktopSystem::Language() const {
    // The launch setting wins over the desktop's own list.
    if (!Launch().language.empty()) return ToLower(Launch().language);
    const std::vector<std::string> languages = Desktop::PreferredLanguages();
    return languages.empty() ? "en" : languages.front();
}

std::string DesktopSystem::LaunchLink() const {
    return Launch().link;
}

void DesktopSystem::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) return Log::Warning("Only http and https addresses are opened");
    Log::Info("Opening {}", url);
    // Without leave to open a browser the address is only logged, with no warning.
    if (Launch().mayOpenBrowser && !Desktop::OpenInBrowser(url)) Log::Warning("No browser could be opened");
}

void DesktopSystem::CopyToClipboard(const std::string& text) {
    Desktop::SetClipboardText(text);
}

}  // namespace Services
