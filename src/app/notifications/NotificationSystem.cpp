/*
 * Passes push messaging and local notifications on to the phone's notification service. A
 * notification's type doubles as its id, which is how CancelNotifications finds what
 * SetLocalNotification scheduled.
 */
#include "app/notifications/NotificationSystem.h"

#include "app/PreferenceKeys.h"
#include "app/backend/ServerManager.h"
#include "engine/storage/Prefs.h"
#include "framework/localization/Localization.h"
#include "services/Phone.h"

namespace ZurazUdez {

const Registered<NotificationSystem> registered;

// The component sits on the ServerManager's object, so that object has to exist first.
NotificationSystem& NotificationSystem::Instance() {
    return ServerManager::Instance().RequireComponent<NotificationSystem>();
}

void NotificationSystem::InitFirebaseMessagging() {
    // The token is kept in the preferences under its own key; incoming messages are only logged.
    const auto keepToken = [](const std::string& token) {
        Prefs().SetString("FirebaseToken", token);
        Log::Info("Received a registration token");
    };
    const auto noteMessage = [](const std::string& sender) { Log::Info("Received a new message from: {}", sender); };
    Services::Phone().notifications->StartPushMessaging({keepToken, noteMessage});
}

void NotificationSystem::SetLocalNotification(std::string title, std::string body, float delay, std::string icon,
                                              ENotificationType notificationType) {
    // A missing preference counts as 1, so notifications are on until the value is set to 0.
    if (Prefs().GetFloat(PreferenceKeys::kNotifications, 1) <= 0) return;
    // Replaces the caller's title and body through the captured references. Only the two types
    // below do this; others keep the texts they were given.
    const auto localize = [&](std::string_view titleKey, std::string_view bodyKey) {
        title = Localization::GetLocalizedString(titleKey, "NOTIFICATIONS");
        body = Localization::GetLocalizedString(bodyKey, "NOTIFICATIONS");
    };
    if (notificationType == ENotificationType::DailyReward) localize("NOTIF_DAILYREW_TITLE", "NOTIF_DAILYREW_DESC");
    if (notificationType == ENotificationType::CardPack) localize("NOTIF_CARDPACK_TITLE", "NOTIF_CARDPACK_DESC");

    // The delay is in seconds, and the strings are moved since they aren't used again.
    Services::Phone().notifications->Schedule(
        {.id = static_cast<int>(notificationType),
         .channel = {"channel_id_1", "LocalNotification Channel", "Local notifications are sent through this channel."},
         .title = std::move(title),
         .body = std::move(body),
         .icon = std::move(icon),
         .delaySeconds = delay});
}

void NotificationSystem::CancelNotifications(ENotificationType notificationType) {
    Services::Phone().notifications->Cancel(static_cast<int>(notificationType));
}

}  // namespace ZurazUdez
