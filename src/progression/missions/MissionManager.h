// The missions. Every type is counted all the time, in every scene, whether or not it is one of the active three.
// The component is their screen: it shows the three, and draws a new one for each that is claimed or swapped.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/scene/Component.h"
#include "progression/missions/MissionType.h"

namespace Engine {
class Text;
}

namespace Framework::inline Tweening {
class TweenComponentBase;
}

namespace ZurazUdez {

struct MissionData;
class MissionObject;

class MissionManager : public Component {
public:
    static void Describe(Schema<MissionManager>& schema);

    // These two change the save in memory; the next step that saves writes them. Once a race has been settled at its
    // finish, they change nothing until the next race begins.
    static void IncrementMission(MissionType type);
    // Back to 0, unless the goal has been reached: a completed mission stays claimable.
    static void ResetMission(MissionType type);

    static const std::vector<std::shared_ptr<MissionData>>& AllMissions();

    void ShowMissionsView(bool state);
    void TryAssignNewMission(MissionObject& tile, bool requiresConfirmation);
    // A swap is free once in twelve hours; otherwise it takes an advert.
    void TryChargeForNewMission();
    void AssignNewMission();
    void CheckForCompletedMissions();

private:
    void OnStart() override;

    void InitializeMissions();
    void Close() { root->SetActive(false); }
    void MissionCompletedHighlight(bool state);
    void ShowConfirmationWindow();
    void ProcessPurchase();
    void StopWaitingForAd();

    int activeMissions = 3;
    Ref<SceneObject> root, missionsContainer, confirmationPanel, confirmationPrice, missionAlertIcon;
    Ref<MissionObject> missionPrefab;
    Ref<Text> confirmationBody;
    std::vector<Ref<TweenComponentBase>> missionBounceTweens;

    Ref<MissionObject> missionToReplace;
    std::vector<Ref<MissionObject>> activeMissionObjects;
};

}  // namespace ZurazUdez
