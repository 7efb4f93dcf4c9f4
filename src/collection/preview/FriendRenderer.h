// The friends screen's own preview stage: a friend's avatar standing beside their kart.
#pragma once

#include "collection/preview/PreviewStage.h"
#include "framework/patterns/MonoSingleton.h"

namespace ZurazUdez {

struct SocialData;

class FriendRenderer : public MonoSingleton<FriendRenderer, PreviewStage> {
public:
    static void Describe(Schema<FriendRenderer>& schema);

    // Switches the stage on. A part that the roster does not know is shown as the first of its kind.
    void ShowFriend(const SocialData& data, RawImage* image);

private:
    void OnCreate() override;

    // On the turntable, whose middle is the kart's.
    Vec3 avatarPosition;
    float avatarYaw = 0;
};

}  // namespace ZurazUdez
