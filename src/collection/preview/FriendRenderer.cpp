/*
 * Shows a friend's kart, tires and avatar on a stage that is stocked once and reused for each
 * friend.
 */
#include "collection/preview/FriendRenderer.h"

#include "app/backend/SocialData.h"
#include "collection/avatar/PlayerAvatar.h"

namespace ZurazUdez {

const Registered<FriendRenderer> registered;

void FriendRenderer::Describe(Schema<FriendRenderer>& schema) {
    schema.Inherit<PreviewStage>();
    schema.Field("avatarPosition", &FriendRenderer::avatarPosition).Field("avatarYaw", &FriendRenderer::avatarYaw);
}

void FriendRenderer::OnCreate() {
    MonoSingleton::OnCreate();
    StockStage();
    // Character 0 comes from StockStage, so it can be placed only after that call.
    Character(0).Pose().SetLocal(avatarPosition, Euler(0, avatarYaw, 0), Vec3(1));
}

void FriendRenderer::ShowFriend(const SocialData& data, RawImage* image) {
    SetTargetRawImage(image, true);
    const int kart = TeamPart::FromTeamId(CardType::Kart, data.equippedTeam.kartID).Index();
    // This is the character placed in OnCreate, so each friend stands in the same spot and only
    // the skin set below differs.
    ChangeDisplayCharacter(0);
    ChangeDisplayKart(kart);
    ChangeDisplayWheels(kart, TeamPart::FromTeamId(CardType::Tires, data.equippedTeam.tiresID).Value(), false);
    Avatar()->SetSerializedSkin(data.avatarSkin);
}

}  // namespace ZurazUdez
