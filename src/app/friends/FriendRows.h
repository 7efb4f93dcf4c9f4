// The rows of the friend list and of the request lists. With no friends service, their buttons only switch themselves
// off.
#pragma once

#include "app/backend/SocialData.h"
#include "engine/Vocabulary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace ZurazUdez {

// Every player who never chose a name is "User"; such a one is told apart by the end of the friend id.
std::string ShownFriendName(const std::string& displayName, std::string_view friendId);

class FriendRow : public Component {
public:
    static void Describe(Schema<FriendRow>& schema);

protected:
    void Show(const std::string& id, const std::string& displayName);
    void DisableButtons();

    Ref<Text> nameLabel;
    Ref<Image> picture;
    std::vector<Ref<Button>> buttons;
    std::string friendID;
};

class FriendComponent : public FriendRow {
public:
    static void Describe(Schema<FriendComponent>& schema);

    void SetFriendInfo(const std::string& id, SocialData data);
    void SetFBFriendInfo(const std::string& id, const std::string& displayName, std::shared_ptr<const Sprite> portrait);
    void SendFriendRequest() { DisableButtons(); }

    SocialData socialData;
};

class FriendRequestComponent : public FriendRow {
public:
    static void Describe(Schema<FriendRequestComponent>& schema);

    void SetFriendRequestInfo(const std::string& id, const std::string& displayName) { Show(id, displayName); }
    void AnswerFriendRequest(bool /*accepted*/) { DisableButtons(); }
    void CancelFriendRequest() { DisableButtons(); }
};

}  // namespace ZurazUdez
