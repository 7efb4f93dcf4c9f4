// The scene's own preview stage, which the menus share. It also has the pose of the loading overlay: two racers waving.
#pragma once

#include "collection/preview/PreviewStage.h"
#include "framework/patterns/MonoSingleton.h"

namespace ZurazUdez {

class AvatarRenderer : public MonoSingleton<AvatarRenderer, PreviewStage> {
public:
    static void Describe(Schema<AvatarRenderer>& schema);

    void SetLoadingSetup(bool isGameplayScene);

private:
    void OnCreate() override;
    void ClearStage() override;
    const Shot& CurrentShot() const override;

    // It shows the loading pose and nothing else.
    bool isTrackScene = false;
    std::array<Ref<SceneObject>, 2> zurazUdezLoadingGO;
    Ref<RawImage> pimboRawImage;
    Shot loadingShot;
};

}  // namespace ZurazUdez
