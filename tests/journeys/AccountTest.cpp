// The launcher and the account screens, played by taps against the real backend and against ones that misbehave.
#include <gmock/gmock.h>

#include "app/account/SignInManager.h"
#include "app/backend/ServerManager.h"
#include "app/save/DataManager.h"
#include "app/save/SaveFormat.h"
#include "drive/Driver.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Queries.h"
#include "engine/ui/Text.h"
#include "server/backend/Backend.h"
#include "services/http/Http.h"
#include "support/StubServer.h"

namespace ZurazUdez::Drive {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Holds one backend for the whole test and at most one running game. Launch ends the game before
// it and starts another on a device's folder, so a test can move between devices, or come back to
// one, while the backend keeps its accounts. Two checks run behind every test: no line may be
// logged as an error, and no player id or token that a game held when it quit may appear in the
// log.
class Account : public testing::Test {
protected:
    // The lowest threshold lets the secrets check see debug lines too. The sink can be called from
    // several threads, hence the lock, and an error line fails the test that is running.
    Account() {
        Log::SetThreshold(Log::Level::Debug);
        Log::SetSink([this](Log::Level level, std::string_view line) {
            const std::lock_guard lock(logMutex);
            log.emplace_back(line);
            EXPECT_NE(level, Log::Level::Error) << line;
        });
    }

    // The order matters. Quit collects the last game's secrets while its closing lines still reach
    // the log, then the sink goes, since it points into this object, and only then is the log
    // read, without the lock.
    ~Account() override {
        Quit();
        Log::SetSink({});
        Log::SetThreshold(Log::Level::Info);
        for (const std::string& secret : secrets) EXPECT_THAT(log, Not(Contains(HasSubstr(secret))));
    }

    // Each device is a data folder. An empty address means offline.
    void Launch(const std::string& device, const std::string& url, bool asVeteran = false,
                const std::string& language = "EN") {
        // Quitting first notes the old game's secrets before the new one replaces it.
        Quit();
        DriverOptions options;
        options.language = language;
        options.game.dataFolder = folder.Path() / device;
        options.game.backendUrl = url;
        options.game.offline = url.empty();
        // The fixture save is for a device's first launch. A test that returns to the device
        // leaves it out, to go on with the save already in the folder.
        if (asVeteran) options.save = ProjectFolder() / "tests/fixtures/veteran.pimbo";
        driver.emplace(options);
        // The tutorial race has journeys of its own.
        Resources::Provide(Resources::Find("FTUE Track", kSceneExtension).value_or("FTUE Track.scene.yaml"),
                           "children: []");
    }

    void Quit() {
        if (!driver) return;
        const std::string& token = ServerManager::Instance().authToken;
        // The token is kept without its scheme: "Bearer abc" gives "abc". Without a space, find
        // returns npos and npos + 1 is 0, so the whole string is taken. Empty values are left out,
        // because every log line contains the empty string.
        for (const std::string& secret : {std::string(Save().playerID), token.substr(token.find(' ') + 1)}) {
            if (!secret.empty()) secrets.insert(secret);
        }
        driver.reset();
    }

    void Press(std::initializer_list<std::string_view> controls) {
        for (const std::string_view control : controls) driver->Press(control);
    }

    void Type(std::string_view field, std::string text) {
        driver->Press(field);
        driver->PressKey(Key::End);
        // The field may hold an earlier entry, so it is emptied from its end. The longest text
        // typed in these tests has 16 characters, which 24 presses cover.
        for (int i = 0; i < 24; ++i) driver->PressKey(Key::Backspace);
        driver->Send(TextEvent{std::move(text)});
    }

    // Gets past whatever the menu opens with.
    void OpenSettings() {
        driver->UntilScene("Main Menu");
        for (int attempt = 0; attempt < 30; ++attempt) {
            driver->Wait(2);
            if (driver->CanReach("OpenSettings")) break;
            // One tap per round: it may change the screen and make the rest of this list stale.
            // Names match by part, so any control with "Close" in its name counts. The rounds end
            // once nothing covers the settings button.
            for (const ReachableControl& control : ReachableControls()) {
                const auto isNamed = [&](const char* word) { return Engine::Contains(control.object->Name(), word); };
                if (std::ranges::none_of(std::array{"Later", "Close", "Claim", "Okay", "Continue", "Collect"}, isNamed))
                    continue;
                driver->TapAt(Driver::Flipped(control.point));
                break;
            }
        }
        Press({"OpenSettings"});
    }

    void SignIn(std::string_view button) {
        Press({"Connect"});
        SignInOnOpenPopup(button);
    }

    // For a popup that is already open; SignIn opens it first. The name and passphrase are the
    // same each time, so the same button stands for the same identity on every device. The
    // recovery tests depend on that.
    void SignInOnOpenPopup(std::string_view button) {
        Press({button});
        Type("AccountName", "ana");
        Type("Passphrase", "three tall cacti");
        Press({"ConfirmSignIn"});
        driver->Wait(2);
    }

    // This is the running game's own save, so tests can write progress into it. Values needed
    // after the next launch must be copied out.
    static SaveGame& Save() { return DataManager::LocalData(); }

    // Asks the backend as another device of the player would, while the game runs on.
    Services::HttpResponse Ask(Services::HttpRequest request, std::string authorization = {}) {
        request.authorization = std::move(authorization);
        std::optional<Services::HttpResponse> answer;
        Services::Http().Send(std::move(request),
                              [&](Services::HttpResponse response) { answer = std::move(response); });
        // Until keeps the game's frames going while the request is out. The callback writes to a
        // local variable, so this must not return before the answer is there.
        driver->Until([&] { return answer.has_value(); }, "the backend's answer");
        return std::move(*answer);
    }

    std::string AuthorizationOf(const std::string& playerId) {
        // The player's id alone is enough to get a fresh token, so a test can act for an account
        // that no running game is using.
        const auto access =
            Ask(Services::HttpRequest::PostForm(backend.Url() + "api/access", {{"player_id", playerId}}));
        return "Bearer " + Json::parse(access.body)["data"]["access_token"].get<std::string>();
    }

    // The bytes of the save that the backend holds for the player.
    std::string StoredSave(const std::string& playerId) {
        // Takes two requests: the backend answers the first, which needs the player's token, with
        // the address of the save, and the second fetches the bytes from there without a token.
        const auto place =
            Ask(Services::HttpRequest::Get(backend.Url() + "api/get-save-data"), AuthorizationOf(playerId));
        return Ask(Services::HttpRequest::Get(Json::parse(place.body)["data"]["url"])).body;
    }

    // Members are destroyed from the last to the first, so the driver goes before the backend it
    // talks to, and the backend before the folder that holds its data. The log and its mutex
    // outlive both.
    TemporaryFolder folder;
    std::mutex logMutex;
    std::vector<std::string> log;
    std::set<std::string> secrets;
    Server::Backend backend{{.dataFolder = folder.Path() / "backend", .http = {}, .publicUrl = {}}};
    std::optional<Driver> driver;
};

TEST_F(Account, ANewPlayerPassesTheGateOnceAndKeepsOneAccount) {
    Launch("phone", backend.Url());
    Press({"Digit1", "Digit2", "Digit1", "Digit9", "ConfirmAge"});
    EXPECT_FALSE(driver->CanReach("AcceptTerms"));

    Launch("phone", backend.Url());
    // The first launch left the gate unpassed, so it must appear again. Erase takes off the last
    // digit, turning 121 into 12, which sets the restriction; the offline test enters 13 and
    // expects none.
    Press({"Digit1", "Digit2", "Digit1", "Erase", "ConfirmAge", "AcceptTerms"});
    driver->UntilScene("FTUE Track");
    EXPECT_TRUE(Save().coppaRestriction);
    EXPECT_TRUE(FindObject("GameSparks"));
    const std::string playerId = Save().playerID;
    EXPECT_NE(playerId, "");

    // Nothing is pressed this time: reaching the track shows that the gate stays passed, and the
    // same id shows that no second account was made.
    Launch("phone", backend.Url());
    driver->UntilScene("FTUE Track");
    EXPECT_EQ(Save().playerID, playerId);
    EXPECT_EQ(Prefs().GetInt("Online"), 1);
}

TEST_F(Account, APortuguesePhoneShowsThePortugueseLogoAndEveryOtherTheFirst) {
    for (const auto& [language, logo] :
         {std::pair{"PT", "Art/Logo PT"}, {"ES", "Art/Logo"}, {"EN", "Art/Logo"}, {"FR", "Art/Logo"}}) {
        // The language doubles as the device name, so each round starts on an empty folder and
        // meets the age gate.
        Launch(language, "", false, language);
        driver->Until([this] { return driver->CanReach("ConfirmAge"); }, "the age gate");
        EXPECT_EQ(Driver::FindByPath("Title/Logo").RequireComponent<Image>().GetSprite(), Resources::Load<Sprite>(logo))
            << language;
    }
}

TEST_F(Account, ANewPlayerOfflineIsRegisteredLater) {
    Launch("phone", "");
    Press({"Digit1", "Digit3", "ConfirmAge", "AcceptTerms"});
    driver->UntilScene("FTUE Track");
    EXPECT_FALSE(Save().coppaRestriction);
    // The default of 1 makes a missing entry fail as well, so the game must really have written 0.
    EXPECT_EQ(Prefs().GetInt("Online", 1), 0);

    Launch("phone", backend.Url());
    driver->UntilScene("FTUE Track");
    EXPECT_NE(Save().playerID, "");
}

TEST_F(Account, AReturningPlayersMenuShowsTheSavedWalletBeforeTheDailyReward) {
    Launch("phone", backend.Url(), true);
    driver->UntilScene("Main Menu");
    driver->Wait(1);
    EXPECT_EQ(Driver::FindByPath("Wallet/Coins/Row/Value").RequireComponent<Text>().GetText(), "48250");
    EXPECT_EQ(Driver::FindByPath("Wallet/Gems/Row/Value").RequireComponent<Text>().GetText(), "730");
    EXPECT_NE(Save().playerID, "");
}

TEST_F(Account, ABackendThatIsDownAnswersRubbishOrHangsLeadsToTheMenuOffline) {
    Launch("phone", backend.Url(), true);
    driver->UntilScene("Main Menu");
    const std::string playerId = Save().playerID;

    // The status is 200 but the JSON breaks off in the middle, so a good status alone must not
    // count as an answer.
    const StubServer rubbish([](const std::string&) { return StubServer::Answer(200, R"({"data": [[{"success")"); });
    // No value means that the request is never answered. Only POST requests hang; the others get
    // an empty object.
    const StubServer hanging([](const std::string& request) {
        return request.starts_with("POST") ? std::nullopt : std::optional(StubServer::Answer(200, "{}"));
    });
    for (const std::string& url : {std::string("http://127.0.0.1:1/"), rubbish.Url(), hanging.Url()}) {
        Launch("phone", url);
        driver->UntilScene("Main Menu");
        EXPECT_EQ(Prefs().GetInt("Online", 1), 0);
        EXPECT_EQ(Save().playerID, playerId);
    }
}

TEST_F(Account, EachBackendKeepsItsOwnAccountAndTheProgressStays) {
    const Server::Backend other({.dataFolder = folder.Path() / "other", .http = {}, .publicUrl = {}});
    std::vector<std::string> ids;
    for (const std::string& url : {backend.Url(), other.Url(), backend.Url()}) {
        // Only the first launch brings the fixture save. The later ones continue with the phone's
        // own progress, which is why the coins may have grown but must not fall below 48,250.
        Launch("phone", url, ids.empty());
        driver->UntilScene("Main Menu");
        ids.push_back(Save().playerID);
        EXPECT_GE(Save().coins, 48'250);
        if (ids.size() == 1) {
            OpenSettings();
            SignIn("SocialSignIn");
            ASSERT_EQ(Save().facebookAuthToken, "linked");
        } else if (ids.size() == 2) {
            EXPECT_EQ(Save().facebookAuthToken, "") << "the new account is linked to nothing";
            EXPECT_FALSE(Save().usernameAssigned);
        }
    }
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_EQ(ids[0], ids[2]);
}

TEST_F(Account, ANameIsCheckedAndCanBeChangedOnce) {
    const auto offer = [&](const char* name) {
        Type("NameField", name);
        Press({"ConfirmName"});
        driver->Wait(1);
    };
    Launch("first", backend.Url(), true);
    OpenSettings();
    Press({"ChangeName"});
    offer("Speedy");
    EXPECT_EQ(Save().displayName, "speedy");

    Launch("second", backend.Url(), true);
    OpenSettings();
    Press({"ChangeName"});
    // Length counts characters, not bytes: "ñu" takes three bytes in UTF-8 but is only two
    // characters long. The second name has 16 letters, one too many. A no-break space counts as a
    // space, a barred word is found inside other letters, and "SPEEDY" clashes with the "speedy"
    // taken on the first device.
    for (const auto& [name, problem] : {std::pair{"ñu", "3 to 15"},
                                        {"abcdefghijklmnop", "3 to 15"},
                                        {"a b c", "spaces"},
                                        {"no\u00A0break", "spaces"},
                                        {"xMIERDAx", "allowed"},
                                        {"SPEEDY", "taken"}}) {
        offer(name);
        EXPECT_TRUE(driver->Shows(problem)) << name;
    }
    // Takes more than 15 bytes but fewer than 16 characters, so it must pass. It is the first
    // name; "turbo" then uses up the one change.
    offer("ñññññññññññ");
    Press({"ChangeName", "ConfirmChange"});
    offer("turbo");
    Press({"ChangeName"});
    driver->Wait(1);
    EXPECT_FALSE(driver->CanReach("ConfirmChange"));
    EXPECT_EQ(DataManager::LoadData().displayName, "turbo");
}

TEST_F(Account, ASwitchFlipsOncePerPressHoweverOftenTheScreenOpens) {
    Launch("phone", "", true);
    Prefs().SetFloat("musicVol", 0.4f);
    // From 0.4 the first press gives 0 and the second 1. If reopening the screen attached the
    // switch twice, the second press would flip 0 to 1 and back to 0.
    for (const float volume : {0.f, 1.f}) {
        OpenSettings();
        Press({"MusicSwitch/Flip"});
        EXPECT_EQ(Prefs().GetFloat("musicVol", -1), volume);
        driver->PressKey(Key::Escape);
    }
}

TEST_F(Account, OneLinkedOnADeviceIsRecoveredOnAnother) {
    for (const std::string button : {"SocialSignIn", "PlatformSignIn"}) {
        Launch(button + " old", backend.Url(), true);
        OpenSettings();
        // A mark set before linking, so that the account's copy carries it. The other device can
        // only get 77 by recovering that copy.
        Save().customizablesBought = 77;
        SignIn(button);
        // Joined, the two fields equal "linked" only if one of them holds it and the other is
        // empty.
        EXPECT_EQ(Save().facebookAuthToken + Save().appleAuthToken, "linked");
        const std::string playerId = Save().playerID;

        Launch(button + " new", backend.Url(), true);
        OpenSettings();
        SignIn(button);
        // A recovery sends the player back through the launcher; a sign-in that keeps the local
        // progress stays in the main menu, as the next tests expect.
        EXPECT_EQ(Scenes::ActiveName(), "Launcher");
        driver->UntilScene("Main Menu");
        EXPECT_EQ(Save().playerID, playerId);
        EXPECT_EQ(Save().customizablesBought, 77);
    }
}

TEST_F(Account, SigningInAgainWithTheLinkedIdentityKeepsWhatTheBackendNeverGot) {
    for (const std::string button : {"SocialSignIn", "PlatformSignIn"}) {
        Launch(button, backend.Url(), true);
        OpenSettings();
        SignIn(button);
        ASSERT_EQ(Save().facebookAuthToken + Save().appleAuthToken, "linked");
        EXPECT_FALSE(driver->CanReach("Connect"));
        const std::string playerId = Save().playerID;

        // Progress whose upload the backend refuses.
        std::string& token = ServerManager::Instance().authToken;
        // With a wrong token the upload of 55 is refused, so the backend still holds the older
        // progress. The token is put back only after the wait, when the attempt has had time to
        // fail.
        const std::string granted = std::exchange(token, "Bearer expired");
        Save().customizablesBought = 55;
        ServerManager::SaveGame();
        driver->Wait(2);
        token = granted;
        // Connect is no longer reachable once the account is linked, so the popup is opened by a
        // direct call.
        FindComponent<SignInManager>()->ShowAllSignInOptions();
        SignInOnOpenPopup(button);
        EXPECT_EQ(Scenes::ActiveName(), "Main Menu");
        EXPECT_FALSE(driver->CanReach("SignIn/Window/Close"));
        EXPECT_EQ(Save().playerID, playerId);
        EXPECT_EQ(Save().customizablesBought, 55);
        EXPECT_EQ(DataManager::LoadData().customizablesBought, 55);

        driver->Restart();
        OpenSettings();
        EXPECT_FALSE(driver->CanReach("Connect"));
    }
}

TEST_F(Account, ASignInKeepsProgressThatTheBackendNeverGotUnlessTheAccountsCopyIsNewer) {
    Launch("old", backend.Url(), true);
    OpenSettings();
    Save().customizablesBought = 77;
    SignIn("SocialSignIn");
    const std::string linked = Save().playerID;
    // Keeps the bytes with 77 in them, to be stored again unchanged further down.
    const std::string linkedCopy = StoredSave(linked);

    Launch("new", backend.Url(), true);
    // Each launch starts from the system's clock, which the other device's frames ran ahead of.
    Engine::WallClock::Advance(std::chrono::hours(1));
    OpenSettings();
    const std::string local = Save().playerID;
    // Saves while the backend cannot be reached, so the change stays on this device. The wait lets
    // the upload fail before the address is restored.
    const auto playOffline = [&](int bought) {
        std::string& url = ServerManager::Instance().url;
        const std::string reachable = std::exchange(url, "http://127.0.0.1:1/");
        Save().customizablesBought = bought;
        ServerManager::SaveGame();
        driver->Wait(2);
        url = reachable;
    };

    // The account's copy is older than what this device played offline: the progress here stays, and is uploaded.
    playOffline(55);
    SignIn("SocialSignIn");
    EXPECT_EQ(Scenes::ActiveName(), "Main Menu");
    EXPECT_EQ(Save().playerID, local);
    EXPECT_EQ(Save().customizablesBought, 55);
    EXPECT_EQ(DecodeSave(StoredSave(local)).customizablesBought, 55);

    // Stored again after this device's next offline change, the account's copy is the newer, and is taken.
    playOffline(66);
    // The content is the same as before, so only the time of storing can make this copy the newer
    // one. The 66 bought offline gives way to its 77.
    const auto stored = Ask(
        Services::HttpRequest::PostFile(backend.Url() + "api/save-data", "file", DataManager::kFileName, linkedCopy),
        AuthorizationOf(linked));
    ASSERT_TRUE(stored.Ok()) << stored.error;
    SignIn("SocialSignIn");
    EXPECT_EQ(Scenes::ActiveName(), "Launcher");
    driver->UntilScene("Main Menu");
    EXPECT_EQ(Save().playerID, linked);
    EXPECT_EQ(Save().customizablesBought, 77);
}

TEST_F(Account, AFailedRecoveryOrLinkChangesNothing) {
    struct Case {
        int lookUpStatus;
        std::string address;
    };
    // Atomic because the server's handler reads it while the test moves from case to case. It must
    // be set before the first sign-in, as the handler follows it for look-ups and save addresses.
    std::atomic<const Case*> current = nullptr;
    const StubServer server([&](const std::string& request) {
        if (Engine::Contains(request, "retrieve-user")) {
            return StubServer::Answer(current.load()->lookUpStatus, R"({"data": {"player_id": "other-player"}})");
        }
        if (Engine::Contains(request, "get-save-data")) {
            return StubServer::Answer(200, Json{{"data", {{"url", current.load()->address}}}}.dump());
        }
        // Everything else is refused, including a request to link, and "no-save" gets this answer
        // in place of a save.
        if (!request.starts_with("POST /api/access")) return StubServer::Answer(200, R"({"success": 0})");
        // Separate tokens show whose access the game ends up with: after each failure it must hold
        // its own again.
        const char* token = request.ends_with("other-player") ? "other-token" : "own-token";
        const Json data = {{"access_token", token}, {"user", {{"player_id", "own-player"}}}};
        return StubServer::Answer(200, Json{{"success", 1}, {"data", data}}.dump());
    });
    // The first two cases find an account, but one address leads to no save and the other names a
    // local file. That file is a valid save, so taking it would show. In the last two the look-up
    // itself fails, so no address is needed.
    const Case cases[] = {{200, server.Url() + "no-save"},
                          {200, "file://" + (ProjectFolder() / "tests/fixtures/veteran.pimbo").string()},
                          {500, ""},
                          {404, ""}};
    // These belong to the other player and are not in the game when it quits, so Quit would not
    // collect them. It adds the player's own.
    secrets = {"other-player", "other-token", "no-save"};
    Launch("phone", server.Url(), true);
    OpenSettings();
    for (const Case& each : cases) {
        current = &each;
        SignIn("SocialSignIn");
        EXPECT_EQ(ServerManager::Instance().authToken, "Bearer own-token");
        EXPECT_EQ(DataManager::LoadData().playerID, "own-player");
        EXPECT_EQ(Save().facebookAuthToken, "");
        Press({"SignIn/Window/Close"});
    }
    // Quits while the server still exists. The fixture's destructor would do so only after the
    // server and the cases its handler reads are gone.
    Quit();
}

TEST_F(Account, DeletionLeavesNothingHereOrOnTheBackend) {
    Launch("phone", backend.Url(), true);
    OpenSettings();
    SignIn("SocialSignIn");
    const auto ghost = DataManager::GhostFile(ETracks::Rio, ETrackVariation::Variation2);
    // Gives the deletion a second file to remove besides the save.
    std::filesystem::copy_file(ProjectFolder() / "tests/fixtures/straight.ghst", ghost);
    Press({"DeleteAccount", "ConfirmDeletion"});
    // A save right after the deletion must not bring the old account back. The files are checked
    // after Quit, so that writes made on closing count too.
    ServerManager::SaveGame();
    driver->Until([&] { return driver->CanReach("ConfirmAge"); }, "the age gate");
    EXPECT_EQ(Save().coins, 100);
    Quit();
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "phone/gamesave.pimbo"));
    EXPECT_FALSE(std::filesystem::exists(ghost));

    Launch("tablet", backend.Url(), true);
    OpenSettings();
    SignIn("SocialSignIn");
    EXPECT_EQ(Scenes::ActiveName(), "Main Menu") << "there is no account left to recover";
}

}  // namespace
}  // namespace ZurazUdez::Drive
