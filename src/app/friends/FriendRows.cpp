/*
 * Fills the rows of the friend lists: a row keeps the friend's id and shows a name made by
 * ShownFriendName, and its buttons can be switched off together once used.
 */
#include "app/friends/FriendRows.h"

#include "framework/localization/Localization.h"

namespace ZurazUdez {

const Registered<FriendComponent, FriendRequestComponent> registered;

std::string ShownFriendName(const std::string& displayName, std::string_view friendId) {
    // Only the exact text "User" is replaced. The localised word loses its last character and
    // gains the end of the id: "Friends" and "12345678" would give "Friend-5678". An id of fewer
    // than four characters is used whole.
    if (displayName != "User") return displayName;
    constexpr size_t kIdDigits = 4;
    const std::string_view plural = Localization::GetLocalizedString("SOCIAL_FRIENDSSOLO", "SOCIAL");
    return fmt::format("{}-{}", plural.substr(0, plural.size() - 1),
                       friendId.substr(friendId.size() - std::min(friendId.size(), kIdDigits)));
}

void FriendRow::Describe(Schema<FriendRow>& schema) {
    schema.Required("nameLabel", &FriendRow::nameLabel)
        .Field("picture", &FriendRow::picture)
        .Field("buttons", &FriendRow::buttons);
}

void FriendRow::Show(const std::string& id, const std::string& displayName) {
    friendID = id;
    nameLabel->SetText(ShownFriendName(displayName, id));
}

// Nothing in these rows switches the buttons on again.
void FriendRow::DisableButtons() {
    for (Button* button : buttons) button->SetInteractable(false);
}

void FriendComponent::Describe(Schema<FriendComponent>& schema) {
    schema.Inherit<FriendRow>().Method("SendFriendRequest", &FriendComponent::SendFriendRequest);
}

void FriendComponent::SetFriendInfo(const std::string& id, SocialData data) {
    socialData = std::move(data);
    // Reads the name from the member, because `data` has been moved from.
    Show(id, socialData.displayName);
}

void FriendComponent::SetFBFriendInfo(const std::string& id, const std::string& displayName,
                                      std::shared_ptr<const Sprite> portrait) {
    Show(id, displayName);
    // The picture is optional, unlike the label; without one the portrait is dropped.
    if (picture) picture->SetSprite(std::move(portrait));
}

void FriendRequestComponent::Describe(Schema<FriendRequestComponent>& schema) {
    schema.Inherit<FriendRow>()
        .Method("AnswerFriendRequest", &FriendRequestComponent::AnswerFriendRequest)
        .Method("CancelFriendRequest", &FriendRequestComponent::CancelFriendRequest);
}

}  // namespace ZurazUdez
