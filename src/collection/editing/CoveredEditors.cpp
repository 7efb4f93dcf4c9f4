/*
 * Find notes which of the two editors exists and is open, and Restore later has just those refresh
 * what they show.
 */
#include "collection/editing/CoveredEditors.h"

#include "collection/avatar/editor/AvatarCustomizationPanel.h"
#include "collection/kart/editor/KartCustomizationView.h"

namespace ZurazUdez {

CoveredEditors CoveredEditors::Find() {
    const auto* avatar = FindComponent<AvatarCustomizationPanel>();
    const auto* kart = FindComponent<KartCustomizationView>();
    return {avatar && avatar->IsOpen(), kart && kart->IsOpen()};
}

void CoveredEditors::Restore() const {
    // Not checked for null: an editor that Find saw open must still exist here.
    if (kartViewState) FindComponent<KartCustomizationView>()->RestoreRenderedView();
    if (avatarViewState) FindComponent<AvatarCustomizationPanel>()->UpdateInfo();
}

}  // namespace ZurazUdez
