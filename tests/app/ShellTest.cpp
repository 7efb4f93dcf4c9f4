/*
 * Checks what surrounds the races: wallet, timers, back navigation, reports, settings, panel
 * sounds and the backend client. Most suites are just other names for EngineTest, which gives
 * their tests a group of their own; two add helpers for screens or a local server. The tests drive
 * the managers directly or through posted keys, then read the save, the preferences, the scene or
 * the recorded events. Several build a small scene from text, whose names must match those the
 * component refers to.
 */
#include "app/analytics/AnalyticsManager.h"
#include "app/backend/ServerManager.h"
#include "app/menu/BackStack.h"
#include "app/notifications/NotificationSystem.h"
#include "app/popups/ErrorManager.h"
#include "app/save/DataManager.h"
#include "app/settings/SystemSettings.h"
#include "app/timers/TimersManager.h"
#include "app/wallet/EconomyManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/controls/Button.h"
#include "framework/localization/Localization.h"
#include "framework/ui/PanelBase.h"
#include "services/LaunchSettings.h"
#include "services/Phone.h"
#include "services/http/Http.h"
#include "support/EngineTest.h"
#include "support/EventRecorder.h"
#include "support/StubServer.h"

namespace ZurazUdez {
namespace {

using namespace std::chrono_literals;
using enum EZurazUdezEvent;
using testing::ElementsAre;
using testing::HasSubstr;

using Wallet = EngineTest;

TEST_F(Wallet, ClampsSavesAndAnnounces) {
    EventRecorder events{UpdateCurrencyDisplays, PurchaseSuccessful, PurchaseFailed};
    // A new save holds 100 coins, so adding this much would overflow 32 bits; the balance must
    // stop at 999,999 instead.
    EconomyManager::AddCurrency(CurrencyType::Coins, INT32_MAX, "test");
    // Taking away more gems than there are through AddCurrency stops at 0 and is not announced as
    // a failed purchase.
    EconomyManager::AddCurrency(CurrencyType::Hard_Currency, -26, "test");
    EXPECT_EQ(DataManager::LoadData().coins, 999'999);
    EXPECT_EQ(DataManager::LocalData().gems, 0);
    EXPECT_THAT(events.Take(), ElementsAre(UpdateCurrencyDisplays, UpdateCurrencyDisplays));

    // Spending the exact balance is allowed and leaves 0.
    EXPECT_TRUE(EconomyManager::RemoveCurrency(CurrencyType::Coins, 999'999, "test"));
    EXPECT_EQ(DataManager::LoadData().coins, 0);
    EXPECT_THAT(events.Take(), ElementsAre(UpdateCurrencyDisplays, PurchaseSuccessful));
}

TEST_F(Wallet, RefusesWhatItCannotPay) {
    EventRecorder events{UpdateCurrencyDisplays, PurchaseSuccessful, PurchaseFailed};
    // One coin more than the 100 in a new save is refused and takes nothing, not even the part
    // that could be paid.
    EXPECT_FALSE(EconomyManager::RemoveCurrency(CurrencyType::Coins, 101, "test"));
    EXPECT_FALSE(EconomyManager::RemoveCurrency(CurrencyType::TicketWSC, 1, "test"));
    EXPECT_EQ(DataManager::LocalData().coins, 100);
    EXPECT_TRUE(ErrorManager::Instance()->IsOpen());
    EXPECT_THAT(events.Take(), ElementsAre(PurchaseFailed, PurchaseFailed));
}

using Timers = EngineTest;

TEST_F(Timers, RunOnTheWallClockAcrossRestarts) {
    // The checks below are exact to the second, so the clock must move only where the test
    // advances it.
    WallClock::Set(WallClock::Now());
    TimersManager::Instance()->StartTimer("video", 18'000);
    Restart();
    TimersManager& timers = *TimersManager::Instance();
    WallClock::Advance(18'000s);
    // At exactly 18,000 seconds the timer is not yet done; it takes one second more.
    EXPECT_FALSE(timers.IsTimerDone("video", 0));
    WallClock::Advance(1s);
    EXPECT_TRUE(timers.IsTimerDone("video", 0));

    Prefs().SetString("garbled", "yesterday");
    // Stored text that is no time gives 3600 seconds here, neither an exception nor the -100
    // passed in.
    EXPECT_EQ(timers.GetTimeRemaining("garbled", -100), 3600);
    WallClock::Advance(-1s);
    EXPECT_TRUE(timers.IsTimerDone("garbled", 0));
}

struct Page : Component {
    void Close() { Object().SetActive(false); }
    void Other() {}
};

class BackStackTest : public EngineTest {
protected:
    Page& Open(const char* name) {
        SceneObject& view = *menu.FindChild(name);
        view.SetActive(true);
        auto& page = view.AddComponent<Page>();
        // An entry is a component together with a method; the tests below rely on both being
        // compared.
        BackStack::Push(&page, &Page::Close);
        return page;
    }

    void PressBack() {
        Input().PostKeyPress(Key::Escape);
        RunFrames(3);
    }

    SceneObject& menu = Build(R"(
        BackStack: {topBar: Bar, mainBackButton: Back}
        children: [{name: Bar, active: false}, {name: Back}, {each: [A, B, C], name: $item, tag: MenuView, active: false}])");
};

TEST_F(BackStackTest, TheKeyClosesInReverseOrderSkipsTheDestroyedAndThenQuits) {
    Page &first = Open("A"), &second = Open("B"), &third = Open("C");
    // Neither of these two calls may remove an entry. A is not on top of the stack, and C is on
    // top but with another method; the presses below still close both.
    BackStack::PopDelete(&first, &Page::Close);
    BackStack::PopDelete(&third, &Page::Other);
    DestroyNow(&second.Object());
    PressBack();
    EXPECT_FALSE(third.Object().IsActive());
    EXPECT_TRUE(first.Object().IsActive());
    // The entry of the destroyed B is passed over within this one press, which goes on to close A.
    PressBack();
    EXPECT_FALSE(first.Object().IsActive());
    EXPECT_FALSE(Application::WantsToQuit());
    // With the stack empty, the key asks the game to quit.
    PressBack();
    EXPECT_TRUE(Application::WantsToQuit());
}

TEST_F(BackStackTest, TheButtonClearsWhatClosedScreensLeftBehind) {
    // Closes the page directly, so its entry stays on the stack although the screen is gone.
    Open("A").Close();
    Open("B");
    menu.RequireComponent<BackStack>().PopAction();
    // One step back from B also drops the entry that A left, and with nothing open the bar
    // replaces the back button.
    EXPECT_EQ(BackStack::Count(), 0);
    EXPECT_TRUE(menu.FindChild("Bar")->IsActive());
    EXPECT_FALSE(menu.FindChild("Back")->IsActive());
}

TEST_F(BackStackTest, AnErrorTakesTheKeyAndLeavesItsScreenOnlyWhenAsked) {
    Page& page = Open("A");
    for (const bool back : {false, true}) {
        ErrorManager::Instance()->TriggerError("first", back);
        ErrorManager::Instance()->TriggerError("second", back);
        // With the flag set, closing the error also leaves the top screen, so B is opened to be
        // the one that goes. Without it no screen may close. Either way A remains as the single
        // entry, and two errors cost only one press and at most one step back.
        if (back) Open("B");
        RunSeconds(1);
        PressBack();
        EXPECT_FALSE(ErrorManager::Instance()->IsOpen());
        EXPECT_TRUE(page.Object().IsActive());
        EXPECT_EQ(BackStack::Count(), 1);
    }
}

using Reports = EngineTest;

TEST_F(Reports, AnalyticsGoToBothServicesInAFileOfBoundedSize) {
    const auto file = dataFolder.Path() / "analytics.jsonl";
    AnalyticsManager::ReportAnalyticsEvent_Gameplay(EAnalyticsEvent_Gameplay::G_Coins, {{"a", int64_t{3}}, {"b", "3"}});
    AnalyticsManager::ReportAnalyticsEvent_Store(EAnalyticsEvent_Store::ST_Gems, {{"item", 1}}, "ST_FirstTime_X");
    EXPECT_THAT(ReadFile(file).value(),
                testing::AllOf(HasSubstr(R"("Engine","event":"G_Coins","parameters":{"a":3,"b":"3"})"),
                               HasSubstr(R"("Backend","event":"G_Coins","parameters":{"a":3.0,"b":"3"})"),
                               HasSubstr(R"("ST_FirstTime_X","parameters":{})"), testing::Not(HasSubstr("ST_Gems"))));
    // A hundred texts of 4000 characters come to at least 400,000 bytes, so the limit below holds
    // only if not all of them stay in the file.
    for (int i = 0; i < 100; ++i) {
        AnalyticsManager::ReportAnalyticsEvent_Team(EAnalyticsEvent_Team::T_Tabs_Button,
                                                    {{"tab", std::string(4000, 'x')}});
    }
    EXPECT_LT(std::filesystem::file_size(file), 270'000u);
}

TEST_F(Reports, NotificationsAreLocalisedAndCanBeSwitchedOff) {
    struct Recorder : Services::NotificationService {
        void Schedule(const Services::LocalNotification& each) override { titles.push_back(each.title); }
        std::vector<std::string> titles;
    };
    Services::Phone().notifications = std::make_unique<Recorder>();
    Localization::SwitchLanguage("PT");
    // The first round has notifications on and the second off, so just one title may be recorded.
    for (const float setting : {1.f, 0.f}) {
        Prefs().SetFloat("notifications", setting);
        NotificationSystem::Instance().SetLocalNotification("title", "body", 1, "icon", ENotificationType::CardPack);
    }
    EXPECT_THAT(static_cast<Recorder&>(*Services::Phone().notifications).titles, ElementsAre("Pacote pronto!"));
}

using Settings = EngineTest;

TEST_F(Settings, EachSwitchFlipsItsSettingOncePerPressHoweverOftenTheScreenOpens) {
    SceneObject& screen = Build(R"(
        SystemSettings: {musicSlider: Music, sfxSlider: Sound, notificationsSlider: Notifications, languageText: Language}
        children:
        - {name: Language, Text: {}}
        - {each: [Music, Sound, Notifications], name: $item, Slider: {}, children: [{Button: {}}]})");
    // Handlers added afresh at each opening would pile up and flip a setting several times for one
    // press.
    for (int opening = 0; opening < 3; ++opening) {
        screen.SetActive(false);
        screen.SetActive(true);
    }
    const auto press = [&](const char* name) { screen.FindChild(name)->GetComponentInChildren<Button>()->onClick(); };
    // A volume between off and full counts as on: the first press takes 0.4 to 0, and the second
    // gives 1, not the old 0.4.
    Prefs().SetFloat("musicVol", 0.4f);
    press("Music");
    EXPECT_EQ(Prefs().GetFloat("musicVol"), 0);
    press("Music");
    press("Notifications");
    EXPECT_EQ(Prefs().GetFloat("musicVol"), 1);
    EXPECT_EQ(screen.FindChild("Music")->GetComponent<Slider>()->Value(), 1);
    EXPECT_EQ(Prefs().GetFloat("notifications"), 0);
    // This switch was never pressed, so the default passed in comes back.
    EXPECT_EQ(Prefs().GetFloat("sfxVol", 1), 1);
}

TEST_F(Settings, TheLanguageStepsRoundAndIsStoredShownAndAnnounced) {
    auto& settings = Build(R"(
        SystemSettings: {musicSlider: Switch, sfxSlider: Switch, notificationsSlider: Switch, languageText: Language}
        children: [{name: Language, Text: {}}, {name: Switch, Slider: {}, children: [{Button: {}}]}])")
                         .RequireComponent<SystemSettings>();
    EventRecorder events{LanguageChanged};
    std::vector<std::string> stored;
    // The argument sets neither direction nor distance: -1, 1 and even 0 each move one language
    // on, giving PT, ES and EN.
    for (const int step : {-1, 1, 0}) {
        settings.ChangeLanguage(step);
        stored.push_back(Prefs().GetString("Language"));
    }
    EXPECT_THAT(stored, ElementsAre("PT", "ES", "EN"));
    EXPECT_EQ(Localization::CurrentLanguage(), "EN");
    EXPECT_EQ(settings.Object().FindChild("Language")->GetComponent<Text>()->GetText(),
              Localization::GetLocalizedString("SETTINGS_EN", "SETTINGS"));
    EXPECT_THAT(events.Take(), ElementsAre(LanguageChanged, LanguageChanged, LanguageChanged));
}

using MenuWidgets = EngineTest;

TEST_F(MenuWidgets, APanelSoundsWhenItBeginsToShowOrHideAtTheEffectsVolume) {
    Prefs().SetFloat("sfxVol", 0.5f);
    SceneObject& tray = Build(R"(
        RectTransform:
        PanelBase: {startsHidden: true}
        PanelSound: {showSFX: Ui/PanelShow, hideSFX: Ui/PanelHide})");
    PanelBase& panel = tray.RequireComponent<PanelBase>();
    const auto heard = [&]() -> std::string {
        const AudioSource* source = tray.GetComponent<AudioSource>();
        // Gives empty text when there is no audio source yet or it is silent, so a caller need not
        // tell the two apart.
        return source && source->IsPlaying() ? source->clip->file.stem().string() : "";
    };
    RunFrames(2);
    EXPECT_EQ(heard(), "") << "starting hidden is no hide";

    panel.Show();
    RunFrames(2);
    EXPECT_EQ(heard(), "PanelShow");
    EXPECT_EQ(tray.GetComponent<AudioSource>()->volume, 0.5f);
    // Lets the panel finish showing before it is told to hide.
    RunSeconds(1);
    panel.Hide();
    RunFrames(2);
    EXPECT_EQ(heard(), "PanelHide");
}

class BackendClient : public EngineTest {
protected:
    BackendClient() { Services::Launch().backendUrl = server.Url(); }

    void Settle() {
        // Runs one second's worth of frames and waits for requests before each, so that an answer
        // is handled by the game and whatever it sets off is waited for too.
        for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) {
            Services::Http().WaitFor();
            RunFrames(1);
        }
    }

    // Declared before the server, whose handler uses both: members are destroyed in reverse order,
    // so the counters outlive it.
    std::atomic<int> requests = 0, status = 200;
    StubServer server{[this](const std::string&) {
        ++requests;
        return StubServer::Answer(status, "{}");
    }};
};

TEST_F(BackendClient, SavesOfOneFrameShareAnUploadAndNoneGoesWithoutAToken) {
    ServerManager::SaveGame();
    ServerManager::SaveGame();
    Settle();
    EXPECT_EQ(requests, 1);

    Restart();
    // The address is given again after the restart, so that the empty token alone holds the upload
    // back.
    Services::Launch().backendUrl = server.Url();
    ServerManager::Instance().authToken.clear();
    ServerManager::SaveGame();
    Settle();
    EXPECT_EQ(requests, 1);
}

TEST_F(BackendClient, ArcadePointsMoveTheSeriesOnOnlyWhenTheyArrive) {
    Prefs().SetInt("Arcade_CurrentRace", 3);
    ServerManager& client = ServerManager::Instance();
    // The last is a race retried after its podium had moved the series on.
    for (const auto& [answer, raced, nextRace] : {std::tuple{200, 3, 4}, {500, 4, 4}, {200, 4, 0}, {200, 1, 2}}) {
        status = answer;
        client.StartRoutine(client.SendArcadePoints(10, "week", raced, 5));
        Settle();
        EXPECT_EQ(Prefs().GetInt("Arcade_CurrentRace"), nextRace);
    }
}

}  // namespace
}  // namespace ZurazUdez
