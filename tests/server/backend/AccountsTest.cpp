/*
 * Exercises player accounts over HTTP: logging in, linking an identity, storing and fetching
 * saves, renaming, and deleting. Most tests log devices in through the fixture's guest, which has
 * no token, and move the wall clock by hand to reach expiry times without waiting. Two players or
 * two devices are set against each other to show that the token, not a player id in the request,
 * decides whose data is touched. Where HTTP can't show enough, tests read the data folder, open
 * the database, or call the Api object directly.
 */
#include "server/backend/BackendFixture.h"
#include "server/backend/api/Api.h"
#include "server/backend/store/Schema.h"

namespace Server {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using std::chrono::days;
namespace WallClock = Engine::WallClock;

class BackendAccounts : public BackendFixture {
protected:
    Reply Retrieve(const std::string& identity) { return guest.Post("api/cms/retrieve-user", {{"user_id", identity}}); }
    // A live token gets 200 even for a series that doesn't exist, so the status depends on the
    // token alone.
    static int StatusOf(const Device& device) { return device.Get("api/get-arcade-score/none").status; }
};

TEST_F(BackendAccounts, ASaveIsRecoveredOnAnotherDeviceThroughALinkedIdentity) {
    // The s suffix keeps the leading NUL, which a plain C string would end at. The line breaks and
    // dashes resemble a multipart boundary and must come back unchanged.
    const std::string save = "\0\xff\r\n--binary\r\n"s;
    const Device first = guest.LoggedIn();
    EXPECT_EQ(first.Get("api/get-save-data").status, 404);
    EXPECT_EQ(Retrieve("identity").status, 404);
    first.Upload("older");
    EXPECT_EQ(first.Upload(save, "../../elsewhere").Success(), 1);
    EXPECT_EQ(first.Post("api/user-update", {{"apple_id", "identity"}}).Success(), 1);

    // Restarts on the same folder, so everything below is read back from disk. The old device
    // still holds the former address, and just its id is used from here on.
    Start();
    EXPECT_EQ(guest.Post("api/access", {{"player_id", "unknown"}}).status, 404);
    const Device second = guest.LoggedIn(Retrieve("identity").Data()["player_id"]);
    EXPECT_EQ(second.id, first.id);
    const std::string address = second.SaveAddress();
    EXPECT_EQ(guest.Fetch(address).body, save);
    // The download address works without a token but must have lapsed after six minutes.
    WallClock::Advance(6min);
    EXPECT_EQ(guest.Fetch(address).status, 404);
}

TEST_F(BackendAccounts, ASavesAddressSaysWhenItWasLastStored) {
    const Device player = guest.LoggedIn();
    WallClock::Advance(90s);
    player.Upload("older");
    EXPECT_EQ(player.Get("api/get-save-data").Data()["stored_at"], "2027-01-04T00:01:30.000000Z");
    WallClock::Advance(250ms);
    player.Upload("newer");
    // This minute must not show in stored_at, which tells when the save was stored, not when it
    // was asked for.
    WallClock::Advance(1min);
    const Engine::Json address = player.Get("api/get-save-data").Data();
    EXPECT_EQ(address["stored_at"], "2027-01-04T00:01:30.250000Z");
    EXPECT_EQ(guest.Fetch(address["url"]).body, "newer");
}

TEST_F(BackendAccounts, EveryPrivatePathNeedsALiveToken) {
    const Device player = guest.LoggedIn();
    // An empty token sends no Authorization header at all. The others are a blank, an id in place
    // of a token, and a real token with one character too many.
    for (const std::string& token : {""s, " "s, player.id, player.token + "0"}) {
        const Device stranger{.url = guest.url, .token = token};
        for (const char* path :
             {"api/get-save-data", "api/delete-player-data", "api/cms/get-store-item/all", "api/get-arcade-score/x",
              "api/get-arcade-score/allx", "api/cms/get-avatar-items/all", "api/cms/get-kart-items/all"}) {
            EXPECT_EQ(stranger.Get(path).status, 401) << path;
        }
        // The last path brings its own slash, so it is requested as //api/get-arcade-leaderboard
        // and must be guarded just the same.
        for (const char* path :
             {"api/save-data", "api/user-update", "api/save-arcade-data", "api/save-social-data", "api/save-wsc-data",
              "api/get-wsc-data", "api/get-wsc-leaderboard", "/api/get-arcade-leaderboard"}) {
            EXPECT_EQ(stranger.Post(path, {{"player_id", player.id}}).status, 401) << path;
        }
    }
}

TEST_F(BackendAccounts, ATokenExpiresOnlyAfterNinetyDaysUnused) {
    const Device idle = guest.LoggedIn();
    const Device active = guest.LoggedIn(idle.id);
    // Active is used after gaps of 90 days, 30 minutes and 90 days, and stays alive because each
    // use renews it. Idle belongs to the same player but isn't renewed along with it, so tokens
    // age separately. Adding 0min gives the list a single duration type.
    for (const auto pause : {0min + days(90), 30min, 0min + days(90)}) {
        WallClock::Advance(pause);
        EXPECT_EQ(StatusOf(active), 200);
    }
    EXPECT_EQ(StatusOf(idle), 401);
}

TEST_F(BackendAccounts, OnePlayerCanNeitherReadNorChangeAnothersData) {
    const Device victim = guest.LoggedIn();
    victim.Upload("victim's save");
    victim.Rename("victim");
    victim.Post("api/user-update", {{"fb_id", "victim's identity"}});
    const std::string series = guest.Get("current-arcade-id").Json()["arcade_id"];
    victim.Post("api/save-arcade-data", {{"arcade_id", series}, {"points", "7"}});

    const Device thief = guest.LoggedIn();
    EXPECT_EQ(thief.Get("api/get-save-data?player_id=" + victim.id).status, 404);
    EXPECT_EQ(thief.Get("api/get-arcade-score/" + series).Success(), 0);
    for (const std::string& guess : {""s, "1"s, victim.id, victim.token, thief.token, "../backend.sqlite"s}) {
        EXPECT_EQ(thief.Get("saves/" + guess).status, 404);
    }
    EXPECT_EQ(thief.Post("api/access", {{"player_id", "' OR 1=1 --"}}).status, 404);
    EXPECT_EQ(thief.Post("api/user-update", {{"apple_id", "victim's identity"}}).status, 409);
    thief.Upload("thief's save");
    // From here the thief names the victim's id in each request but the upload. The field must be
    // ignored and the token's owner used instead.
    thief.Post("api/user-update", {{"username", "thief"}, {"player_id", victim.id}});
    thief.Post("api/save-arcade-data", {{"arcade_id", series}, {"points", "5"}, {"player_id", victim.id}});
    // Answers 200 because it deletes the thief's own data. That is why the leaderboard below has
    // no row with 5 points.
    EXPECT_EQ(thief.Get("api/delete-player-data?player_id=" + victim.id).status, 200);

    EXPECT_EQ(victim.Download(), "victim's save");
    EXPECT_EQ(Retrieve("victim's identity").Data()["player_id"], victim.id);
    EXPECT_EQ(victim.Post("/api/get-arcade-leaderboard", {{"arcade_id", series}}).Data().dump(),
              R"([{"user_name":"victim","points":7}])");
}

TEST_F(BackendAccounts, NoSecretReachesTheDiskAndDeletionLeavesNoRow) {
    // Moves the clock from Monday to Saturday before the scores are sent. The count of 7 below
    // needs the championship entry to be accepted.
    WallClock::Advance(days(5));
    const Device player = guest.LoggedIn();
    // The save contains the player's id, so the search below also fails if saves lie on disk as
    // plain text.
    player.Upload("save of " + player.id);
    player.Post("api/user-update", {{"fb_id", "secret-identity"}});
    player.Post("api/save-wsc-data",
                {{"wsc_id", guest.Get("current-wsc-id").Json()["wsc_id"]}, {"total_time", "90000"}});
    player.Post("api/save-arcade-data",
                {{"arcade_id", guest.Get("current-arcade-id").Json()["arcade_id"]}, {"points", "1"}});
    const std::string address = player.SaveAddress();

    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        const std::string bytes = *Engine::ReadFile(file);
        for (const std::string& secret :
             {player.id, player.token, "secret-identity"s, address.substr(address.rfind('/') + 1)}) {
            EXPECT_FALSE(Engine::Contains(bytes, secret)) << file;
        }
    }

    Database database = OpenDatabase(folder.Path());
    // UNION ALL keeps duplicates, so one row in each of the seven tables counts as 7. A plain
    // UNION would merge them into one player.
    const auto countRows = [&] {
        return database
            .Query(R"(SELECT count(*) FROM (SELECT player FROM players UNION ALL SELECT player FROM tokens
                UNION ALL SELECT player FROM identities UNION ALL SELECT player FROM saves UNION ALL SELECT player FROM downloads
                UNION ALL SELECT player FROM championship UNION ALL SELECT player FROM arcade))")
            .Int(0);
    };
    EXPECT_EQ(countRows(), 7);
    EXPECT_EQ(player.Get("api/delete-player-data").status, 200);
    EXPECT_EQ(countRows(), 0);
    EXPECT_EQ(StatusOf(player), 401);
}

TEST_F(BackendAccounts, NamesAreCheckedAndUnique) {
    const Device player = guest.LoggedIn();
    // Length is counted in characters: "ññ" is four bytes but still too short, and sixteen
    // characters are too many. The last three names are invalid UTF-8: a stray byte, an overlong
    // form and a sequence cut off.
    for (const char* name : {"ab", "ññ", "sixteen_letters_", "a b c", "tab\tbed", "no\u00A0break", "zero\u200Bwidth",
                             "xxSHITxx", "CABRÓN1", "bad\xff", "long\xC0\xAF", "cut\xE2\x82"}) {
        EXPECT_EQ(player.Rename(name).status, 400) << name;
    }
    // "classic" and "computador" contain rude words by chance and must pass. The last two differ
    // just in case, so a player may respell their own name.
    for (const char* name : {"abc", "ñññññññññññññññ", "classic", "computador", "a';--", "Ñandú", "ñandú"}) {
        EXPECT_EQ(player.Rename(name).Success(), 1) << name;
    }
    // Another player is refused the same name in capitals, so case is ignored for accented letters
    // too. The refusal is a 200 with success 0, not an error status.
    const Reply taken = guest.LoggedIn().Rename("ÑANDÚ");
    EXPECT_EQ(taken.status, 200);
    EXPECT_EQ(taken.body, R"({"success":0,"message":"Nombre de usuario previamente registrado"})");
    // The first player held this name earlier and gave it up by renaming, so it is free again.
    EXPECT_EQ(guest.LoggedIn().Rename("abc").Success(), 1);
}

TEST_F(BackendAccounts, TheSocialSummaryIsJsonPlainOrPercentEncoded) {
    const Device player = guest.LoggedIn();
    for (const auto& [body, status] : {std::pair{R"({"avatarSkin":"//8=","level":2})", 200},
                                       {"%7b%22avatarSkin%22%3a%22%2f%2f8%3d%22%7d", 200},
                                       {R"({"level":)", 400},
                                       {"", 400}}) {
        EXPECT_EQ(
            Reply(player.Client().Post("/api/save-social-data", body, "application/x-www-form-urlencoded")).status,
            status)
            << body;
    }
}

TEST_F(BackendAccounts, RegistrationAndLookUpsAreLimitedPerAddressExceptOnLoopback) {
    // The Api is called directly because a client on this machine can't pose as a peer with an
    // outside address.
    Api api(folder.Path(), {}, "");
    for (const char* path : {"api/access", "api/cms/retrieve-user"}) {
        const auto countServed = [&](const Peer& peer) {
            const Request request{
                .method = Method::Post, .path = path, .fields = {{"player_id", "User"}}, .peer = peer};
            int served = 0;
            // Anything but TooManyRequests counts as served, including a refusal for an unknown
            // player.
            for (int i = 0; i < 100; ++i) served += api.Answer(request).status != Status::TooManyRequests;
            return served;
        };
        // The exact allowance is left open between 10 and 99, and the later checks compare with
        // whatever was measured. In the second round this address has just used up its allowance
        // on the other path, so the paths must be counted separately.
        const int burst = countServed({"203.0.113.1"});
        EXPECT_THAT(burst, testing::AllOf(testing::Ge(10), testing::Lt(100)));
        EXPECT_EQ(countServed({"203.0.113.1"}), 0);
        EXPECT_EQ(countServed({"203.0.113.2"}), burst);
        EXPECT_EQ(countServed({"127.0.0.1", true}), 100);
        // A day restores the allowance to the full burst, and not beyond it.
        WallClock::Advance(days(1));
        EXPECT_EQ(countServed({"203.0.113.1"}), burst);
    }
}

TEST_F(BackendAccounts, ADatabaseOfANewerServerIsRefused) {
    OpenDatabase(folder.Path()).Query("PRAGMA user_version = 99");
    // Start drops the running backend first, so the exception comes from the new one opening the
    // altered database.
    EXPECT_THROW(Start(), DatabaseError);
}

}  // namespace
}  // namespace Server
