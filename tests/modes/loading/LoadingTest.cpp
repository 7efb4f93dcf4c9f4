#include "app/SceneNames.h"
#include "engine/ui/Queries.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "modes/loading/AssetBundleGameLoad.h"
#include "modes/loading/LoadingManager.h"
#include "modes/loading/LoadingScene.h"
#include "race/flow/RaceStats.h"
#include "race/flow/TrackData.h"
#include "services/http/Http.h"
#include "support/EngineTest.h"
#include "support/StubServer.h"

namespace ZurazUdez {
namespace {

class LoadingTest : public EngineTest {
protected:
    LoadingTest() {
        Resources::Provide(*Resources::Find(kMainMenuScene, kSceneExtension), "children: [{name: Menu}]");
        Resources::Provide("Somewhere.scene.yaml", "children: [{name: Road}]");
    }

    // Gives up after 3 seconds and returns false, so expecting false means that the scene stayed
    // away for that whole time.
    [[nodiscard]] bool Reaches(std::string_view scene) {
        return RunUntil([&] { return Scenes::ActiveName() == scene; }, 3);
    }

    static std::string Caption() { return VisibleTexts().empty() ? "" : VisibleTexts().front()->GetText(); }

    AssetBundleGameLoad& Download(const std::string& url) {
        auto& loader = Add<AssetBundleGameLoad>();
        loader.url = url;
        loader.StartRoutine(loader.DownloadBundle(false));
        // The routine only starts the request. The answer has to be in first, and the frames after
        // it let the routine resume and take it up.
        Services::Http().WaitFor();
        RunFrames(3);
        return loader;
    }
};

TEST_F(LoadingTest, UnloadsTheMenuUnderAFaintBarBeforeTheTrackLoads) {
    Scenes::Load(kMainMenuScene);
    TrackData::Issue().sceneToLoad = "Somewhere";
    Scenes::Load(kLoadingScene, LoadMode::Additive);
    ASSERT_TRUE(Reaches(kLoadingScene));
    RunFrames(2);
    const Ref<Image> bar = FindComponent<LoadingManager>()->progress;
    // While the menu is being unloaded the bar is full but only a third opaque; once the track
    // loads it turns opaque and fills from below 1.
    EXPECT_NEAR(bar->GetColor().a, 1 / 3.f, 0.01f);
    EXPECT_EQ(bar->FillAmount(), 1);

    ASSERT_TRUE(RunUntil([&] { return bar->GetColor().a == 1; }));
    EXPECT_LT(bar->FillAmount(), 1);
    EXPECT_TRUE(Reaches("Somewhere"));
}

TEST_F(LoadingTest, GoesToTheMenuWithoutATicket) {
    Scenes::Load(kLoadingScene);
    EXPECT_TRUE(Reaches(kMainMenuScene));
}

TEST_F(LoadingTest, HoldsAfterAnArcadeRaceUntilItIsTold) {
    TrackData& ticket = TrackData::Issue();
    ticket.sceneToLoad = "Somewhere";
    // A finished race in the arcade cup is what makes the loading scene wait; the track then loads
    // only after LoadTrackAsync is called.
    ticket.cupID = kArcadeCupID;
    ticket.raceStats = std::make_shared<RaceStats>();
    ticket.raceStats->finished = true;
    Build("use: Loading/Loading Screen\nLoadingScene: {loadingScreen: LoadingScreen}");
    EXPECT_FALSE(Reaches("Somewhere"));

    FindComponent<LoadingScene>()->Call("LoadTrackAsync");
    EXPECT_TRUE(Reaches("Somewhere"));
}

TEST_F(LoadingTest, EachOverlayAnswersItsOwnEventAndStartsAtOneDot) {
    using enum EZurazUdezEvent;
    for (const auto& [overlay, own, other] : {std::tuple{"Loading Overlay", LoadingScreen, LoadingSection},
                                              {"Loading Screen", LoadingSection, LoadingScreen}}) {
        SceneObject& object = Build(fmt::format("use: Loading/{}", overlay));
        EventManager::TriggerEvent(other, true);
        EXPECT_EQ(Caption(), "");
        // The second round shows that the dots start again at one instead of going on from where
        // the first round stopped.
        for (int round = 0; round < 2; ++round) {
            // Those who raise it do not know of each other.
            EventManager::TriggerEvent(own, true);
            // A repeated start must not run a second animation, which would add dots twice as
            // fast, and a single stop must be enough to end it.
            EventManager::TriggerEvent(own, true);
            // A dot is added about every third of a second, and after three the text returns to
            // one.
            for (const char* dots : {".", "..", "...", "."}) {
                EXPECT_EQ(Caption(), std::string("CARGANDO") + dots);
                RunSeconds(0.33f);
            }
            EventManager::TriggerEvent(own, false);
            EXPECT_EQ(Caption(), "");
        }
        // Caption reads the first visible text of any object, so this overlay has to go before the
        // next one is tested.
        DestroyNow(&object);
    }
}

TEST_F(LoadingTest, ADownloadedSceneLoadsButCannotReplaceOneOfTheGame) {
    const StubServer server([](const std::string& request) {
        // Launcher is answered with 200 and a valid scene, so its refusal below comes from the
        // name, which the game already uses, and not from a failed download.
        return StubServer::Answer(Contains(request, "Gone") ? 404 : 200, "children: [{name: Big Wheel}]");
    });
    EXPECT_FALSE(Download(server.Url() + "Gone.scene.yaml").HasSceneDownloaded());
    EXPECT_FALSE(Download(server.Url() + "Launcher.scene.yaml").HasSceneDownloaded());

    // The scene name is the last part of the path without folder, extension and query, here Fair;
    // the dot in v=1.2 must not mislead the cut.
    Download(server.Url() + "packs/Fair.scene.yaml?v=1.2").LoadAssetBundleScene();
    EXPECT_TRUE(Reaches("Fair"));
    EXPECT_TRUE(FindObject("Big Wheel"));
}

}  // namespace
}  // namespace ZurazUdez
