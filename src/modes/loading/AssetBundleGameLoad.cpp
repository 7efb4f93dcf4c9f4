/*
 * Fetches a scene file, registers it among the resources and notes its name in a record shared by
 * all instances. Later calls find the name there and skip the download. Each instance copies the
 * name into sceneToLoad, which LoadAssetBundleScene needs, whether it is called from here or
 * separately.
 */
#include "modes/loading/AssetBundleGameLoad.h"

#include "engine/scene/Scenes.h"
#include "services/http/Http.h"

namespace ZurazUdez {
namespace {

const Registered<AssetBundleGameLoad> registered;

struct AssetBundle {
    // Empty until it is downloaded.
    std::string sceneName;
};

std::string SceneNameIn(std::string_view url) {
    // For ".../Fair.scene.yaml?v=2" the query is cut first, then the path, which leaves
    // "Fair.scene.yaml"; the part before the first dot is "Fair".
    const std::string_view file = Split(Split(url, '?').front(), '/').back();
    return std::string(Split(file, '.').front());
}

}  // namespace

void AssetBundleGameLoad::Describe(Schema<AssetBundleGameLoad>& schema) {
    schema.Field("url", &AssetBundleGameLoad::url)
        .Method("DownloadBundle", &AssetBundleGameLoad::DownloadBundle)
        .Method("LoadAssetBundleScene", &AssetBundleGameLoad::LoadAssetBundleScene);
}

Routine AssetBundleGameLoad::DownloadBundle(bool shouldLoadOnDownload) {
    AssetBundle& assetBundle = Shared<AssetBundle>();
    if (assetBundle.sceneName.empty()) {
        Log::Info("Download Asset bundle from {}", url);
        // Taken before the wait, since url is public and could change during the download.
        const std::string name = SceneNameIn(url);
        Services::HttpResponse answer = co_await Services::Fetch(Services::HttpRequest::Get(url));
        // A name that is empty or already in use is turned into an error, so that it takes the
        // same way out as a failed download.
        if (answer.Ok() && (name.empty() || Resources::Find(name, kSceneExtension))) {
            answer.error = fmt::format("A downloaded scene cannot be named \"{}\".", name);
        }
        if (!answer.Ok()) {
            Log::Warning("{}", answer.error);
            co_return;
        }
        Resources::Provide(fmt::format("Downloads/{}{}", name, kSceneExtension), std::move(answer.body));
        // Set only after success: a failure leaves it empty, and the next call downloads again.
        assetBundle.sceneName = name;
    }
    sceneToLoad = assetBundle.sceneName;
    Log::Info("scenes.length::1");
    Log::Info("SceneNameInPath(foreach)::{}", sceneToLoad);
    if (shouldLoadOnDownload) LoadAssetBundleScene();
}

void AssetBundleGameLoad::LoadAssetBundleScene() {
    Scenes::Load(sceneToLoad);
    Log::Info("LOAD SCENE =>{}", sceneToLoad);
}

}  // namespace ZurazUdez
