// The profile screen: the player's name, avatar and lifetime statistics.
// It can open over the friends screen or over an editor, and gives either back when it closes.
#pragma once

#include "collection/editing/CoveredEditors.h"
#include "engine/Vocabulary.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace ZurazUdez {

class ProfileView : public Component {
public:
    static void Describe(Schema<ProfileView>& schema);

    void LoadProfileView();
    // Shows it again, and takes the preview stage back from a screen that lay over it.
    void UpdateAvatarDisplay();
    void SetSignInButton(bool shown) { signInButton->SetActive(shown); }

private:
    void LoadStatistics();
    void HideProfileView();
    void HideToFriendsView();

    Ref<SceneObject> friendsView, signInButton;
    // Its children are the rows, in the order of the counters.
    Ref<SceneObject> statsContainer;
    // It shows the display name; the player id is a credential.
    Ref<Text> playerID;
    Ref<RawImage> avatarRawImage;

    CoveredEditors editors;
};

}  // namespace ZurazUdez
