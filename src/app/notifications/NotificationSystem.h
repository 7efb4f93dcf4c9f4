// Registers for push messages, and schedules the game's two local notifications. It sits beside the ServerManager.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/scene/Component.h"

namespace ZurazUdez {

// The value is the notification's id, so a new one replaces the pending one of its type.
enum class ENotificationType { DailyReward = 101, CardPack = 102 };

class NotificationSystem : public Component {
public:
    static NotificationSystem& Instance();

    void InitFirebaseMessagging();
    // The two known types get their localised texts, whatever is passed. Nothing while notifications are switched off.
    void SetLocalNotification(std::string title, std::string body, float delay, std::string icon,
                              ENotificationType notificationType);
    void CancelNotifications(ENotificationType notificationType);
};

}  // namespace ZurazUdez
