// The desktop as a phone's system: every permission is granted, and sharing copies to the clipboard.
#pragma once

#include "services/system/System.h"

namespace Services {

class DesktopSystem : public SystemService {
public:
    bool HasPermission(std::string_view) const override { return true; }
    void RequestPermission(std::string_view) override {}
    bool IsNetworkReachable() const override;
    std::string Language() const override;
    std::string LaunchLink() const override;

    void OpenUrl(const std::string& url) override;
    void Share(const std::string&, const std::string& text) override { CopyToClipboard(text); }
    void CopyToClipboard(const std::string& text) override;
};

}  // namespace Services
