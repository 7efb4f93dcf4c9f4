// The operating system's small favours: permissions, language, links, the browser, sharing and the clipboard.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Signal.h"

namespace Services {

class SystemService {
public:
    virtual ~SystemService() = default;

    virtual bool HasPermission(std::string_view permission) const = 0;
    virtual void RequestPermission(std::string_view permission) = 0;
    virtual bool IsNetworkReachable() const = 0;
    // A lower-case code such as "pt".
    virtual std::string Language() const = 0;
    // The link that opened the game; empty when none did.
    virtual std::string LaunchLink() const = 0;

    // Web addresses only; anything else is refused with a warning.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Share(const std::string& title, const std::string& text) = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;

    // Links that arrive while the game runs: from the system, and from the messaging service.
    Engine::Signal<const std::string&> deepLinkActivated, dynamicLinkReceived;
};

}  // namespace Services
