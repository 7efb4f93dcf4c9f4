// Downloads a scene file and can load it. The scene is read as strictly as those that come with the game, and cannot
// take the place of one of them.
#pragma once

#include "engine/scene/Component.h"

namespace ZurazUdez {

class AssetBundleGameLoad : public Component {
public:
    static void Describe(Schema<AssetBundleGameLoad>& schema);

    // One download serves every instance, for the whole run.
    Routine DownloadBundle(bool shouldLoadOnDownload);
    void LoadAssetBundleScene();
    bool HasSceneDownloaded() const { return !sceneToLoad.empty(); }

    // It ends in the file's name, which the scene takes: ".../Fair.scene.yaml".
    std::string url;

private:
    std::string sceneToLoad;
};

}  // namespace ZurazUdez
