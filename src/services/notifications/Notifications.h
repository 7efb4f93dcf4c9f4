// Push messages and scheduled local notifications. The desktop has neither, so this base, which does nothing, serves
// it.
#pragma once

#include <functional>
#include <string>

namespace Services {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct LocalNotification {
    // A new notification replaces a pending one of the same id.
    int id = 0;
    NotificationChannel channel;
    std::string title;
    std::string body;
    std::string icon;
    float delaySeconds = 0;
};

struct PushHandlers {
    std::function<void(const std::string& token)> onToken;
    std::function<void(const std::string& sender)> onMessage;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void StartPushMessaging(PushHandlers) {}
    virtual void Schedule(const LocalNotification&) {}
    virtual void Cancel(int /*id*/) {}
};

}  // namespace Services
