/*
 * Plays arena matches in the real game against bare clients that send raw protocol messages. The
 * fixture seats Ana and Bea, then SetUp brings the player into their room and has Ana load the
 * arena. Most tests call Start next, which supplies the others' karts and setups and has the
 * master create the player's kart. From there they move karts, touch the screen, send items or
 * drop connections, and watch both the game and what the clients receive. Once holds the player's
 * kart still while it waits, so tests that need it to drive set its speed multiplier again
 * afterwards.
 */
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/ui/ShownElements.h"
#include "multiplayer/ArenaTest.h"
#include "multiplayer/kart/HealthMultiplayer.h"
#include "multiplayer/kart/KartSetup.h"
#include "multiplayer/match/MultiplayerMatchManager.h"
#include "race/camera/RaceCamera.h"
#include "race/items/KartPowerupUsage.h"
#include "race/items/PowerupBase.h"
#include "race/items/Powerups.h"

namespace ZurazUdez::MultiPlayer {
namespace {

using namespace Protocol;
using testing::ElementsAre;

// Ana is the master, Bea the second to join, and the player the third.
class Match : public ArenaTest {
protected:
    // Runs after the fixture's members are built, so Ana and Bea are already in the room and the
    // player becomes actor 3.
    void SetUp() override {
        LogIn();
        Click("QuickMatch");
        ASSERT_TRUE(Once([] { return Rooms().InRoom(); }));
        ana.SendToRoom(LoadLevel{"Arena Crater"});
        ASSERT_TRUE(Once([] { return Scenes::ActiveName() == "Arena Crater"; }));
    }

    // Serial 1 of each client is its kart; the items it sends need other serials.
    static ViewId KartOf(const RoomClient& other) { return {other.LocalActor(), 1}; }
    static KartMultiplayer& Kart(std::string_view nickname) { return Get<KartMultiplayer>(nickname); }
    static MultiplayerMatchManager& Manager() { return *MultiplayerMatchManager::Current(); }

    static void SpawnKart(RoomClient& other) {
        // The actor number spreads the karts out: Ana's stands at x 20 and Bea's at x 40.
        const Pose pose{{20.f * other.LocalActor(), 1, 200}};
        other.SendToRoom(Spawn{KartOf(other), std::string(kKartTemplate), pose, {int32_t{other.LocalActor()}}});
    }

    void Start() {
        for (RoomClient& other : others) {
            SpawnKart(other);
            other.SendToRoom(Call{KartOf(other), RemoteCall::Setup, KartSetup().ToArguments()});
            // Waits until the game has taken in this kart and its setup before the next is sent;
            // the match starts only when the setups are there.
            Hear(other);
        }
        ana.SendToRoom(Call{kRoomView, RemoteCall::RPC_CreatePlayer});
        ASSERT_TRUE(Once([] { return Manager().HasGameStarted(); }));
    }

    // Ana's, at the player's kart.
    void UseItem(std::string_view name, uint16_t serial) {
        // The item appears right on the player's kart, so it can hit without having to travel, and
        // it names Ana's kart as its owner.
        const Pose pose = Services::ToWire(Kart("Me").Pose().Position(), {});
        ana.SendToRoom(Spawn{{1, serial}, fmt::format("{}{}", kItemFolder, name), pose, {KartOf(ana).Number()}});
    }

    // Gives the labels of all rows in one flat list, three to a row: place, name and time. It
    // waits for Continue, so the match must be over or about to end.
    std::vector<std::string> Ranking() {
        EXPECT_TRUE(Once([] { return CanTap("Continue"); }));
        std::vector<std::string> labels;
        for (const Text* label : VisibleTexts()) {
            if (Contains(label->Object().Path(), "Rank Row")) labels.push_back(label->GetText());
        }
        return labels;
    }

    // The middle of it as it is shown, whether or not it can be pressed now.
    static Vec2 Centre(std::string_view name) {
        const std::vector<ShownElement> shown = ShownOnScreen();
        const auto found = std::ranges::find(shown, FindObject(name), &ShownElement::object);
        // An element that is not shown gives a point off the screen, so a touch there would meet
        // nothing.
        return found == shown.end() ? Vec2(-1) : found->VisibleBox().Center();
    }

    // Taps there, each held for that long and a frame apart; the kart's turn meanwhile, and whether it drifted.
    std::pair<float, bool> Touch(Vec2 at, int taps, float seconds) {
        const Vec3 before = Kart("Me").Forward();
        bool drifted = false;
        for (int tap = 0; tap < taps; ++tap) {
            Input().Post(FingerEvent{FingerEvent::Action::Down, at});
            for (int frame = 0; frame < seconds * Time::kFramesPerSecond; ++frame) {
                RunFrames(1);
                // Gathered over all frames, because a drift can be over by the time the finger
                // lifts.
                drifted |= Kart("Me").IsDrifting();
            }
            Input().Post(FingerEvent{FingerEvent::Action::Up, at});
            RunFrames(2);
        }
        // Half a second lets the kart finish turning before its heading is compared.
        RunSeconds(0.5f);
        return {SignedAngle(before, Kart("Me").Forward(), kUp), drifted};
    }

    // The order of declaration matters: Ana creates the room and so is its master, and Bea joins
    // it. The references stay valid as more players are added, since a deque does not move its
    // elements when it grows at the end.
    RoomClient &ana = AddOther("Ana", "Den"), &bea = AddOther("Bea");
};

TEST_F(Match, StartsWithoutThoseWhoLeaveAndWaitsForEveryonesModels) {
    RoomClient& loiterer = AddOther("Ciro");
    int reports = 0;
    Referable listener;
    bea.sceneMessage.Add(&listener, [&](const Message& message) { reports += std::holds_alternative<Call>(message); });
    ana.Disconnect();
    ASSERT_TRUE(Once([&] { return reports == 1; }));

    bea.Disconnect();
    // With Ana and Bea gone the player is the longest in the room and takes over as master, and so
    // decides when the karts are created.
    ASSERT_TRUE(Once([] { return Rooms().IsMasterClient(); }));
    // She is the awkward one: she has the name of the race ticket, repeats herself and sends nonsense.
    RoomClient& dora = AddOther("TrackData");
    // With three players left, counting reports instead of senders would be satisfied by Dora
    // alone. The karts must wait for Ciro, until he leaves.
    for (int i = 0; i < 3; ++i) dora.SendToRoom(Call{kRoomView, RemoteCall::RPC_LoadedGameScene});
    Hear(dora);
    EXPECT_FALSE(BaseKart::PlayerKart());
    loiterer.LeaveRoom(true);
    ASSERT_TRUE(Once(BaseKart::PlayerKart));

    const Vec3 start = Kart("Me").Pose().Position();
    SpawnKart(dora);
    Hear(dora);
    // The waits above set the multiplier to 0; without this line the kart would stand still for
    // the wrong reason.
    Kart("Me").SetPowerupSpeedMultiplier(1);
    RunSeconds(6);
    // Dora's kart exists but has no setup yet, and that holds the match back and the player's kart
    // in place.
    EXPECT_FALSE(Manager().HasGameStarted());
    EXPECT_NEAR(Distance(Kart("Me").Pose().Position(), start), 0, 0.1f);

    const std::string deep(400, '[');
    // Wrong types, numbers out of range and broken text still count as a setup: the match starts,
    // and her character comes out as Avatar.
    dora.SendToRoom(Call{KartOf(dora),
                         RemoteCall::Setup,
                         {-5, deep, 1.5f, std::string(R"({"velocity":1e99})"), INT32_MAX, true, std::string("%%%"),
                          std::string(R"({"keys":[0,4],"values":[9999,-7]})"), -1, std::string("x,,")}});
    // A position with a huge and a NaN coordinate must not stop the match from starting either.
    dora.SendToRoom(Stream{KartOf(dora), 1, {{1e9f, NAN, 0}, {0, 0, 0, 0}}, std::vector(kMaxStreamValues, -9999.f)});
    ASSERT_TRUE(Once([] { return Manager().HasGameStarted(); }));
    EXPECT_EQ(Manager().Karts().back()->character, MiniCharacters::Avatar);
}

TEST_F(Match, TheArenaShrinksWithTheClockAndHurtsThoseOutside) {
    Start();
    // Near the centre the kart stays inside the ring however far it shrinks, so its health is
    // still full later on.
    Kart("Me").Pose().SetPosition({0, 1, 5});
    Time::SetScale(100);
    // At a hundredfold speed this runs the clock down to 450 seconds, where the radius is 225.
    RunSeconds((Manager().RemainingTIme() - 450) / 100);
    EXPECT_NEAR(Manager().ArenaRadius(), 225, 1);

    // On the minimap, the ring passes through a kart that stands on it.
    Time::SetScale(1);
    // Standing on the x axis half a unit inside the ring, the kart can be compared with the ring's
    // edge by x alone.
    Kart("Me").Pose().SetPosition({Manager().ArenaRadius() - 0.5f, 1, 0});
    RunFrames(1);
    const Transform& zone = FindObject("Finish Line")->Pose();
    // Half the width of the ring's image, scaled, is its radius on the minimap.
    const float zoneRadius = zone.LocalScale().x * RectTransform::Of(zone.Object()).LocalRect().Size().x / 2;
    EXPECT_NEAR(FindObject("Indicator Me")->Pose().LocalPosition().x, zone.LocalPosition().x + zoneRadius, 2);

    Kart("Me").Pose().SetPosition({0, 1, 5});
    Time::SetScale(100);
    // Five seconds at this speed are 500 game seconds, more than the 450 left, so the clock must
    // stop at zero and the radius at 25.
    RunSeconds(5);
    Time::SetScale(1);
    RunFrames(2);
    EXPECT_EQ(Manager().ArenaRadius(), 25);
    EXPECT_EQ(Ref(FindObject("Clock")->FindChild("Value"))->RequireComponent<Text>().GetText(), "00:00");

    const Health& health = Get<Health>("Me");
    EXPECT_EQ(health.Value(), 100);
    // 40 from the centre is outside the final radius of 25. Three seconds there cost two points
    // each: 100 falls to 94.
    Kart("Me").Pose().SetPosition({0, 1, -40});
    RunSeconds(3);
    EXPECT_NEAR(health.Value(), 94, 0.1f);
}

// The kart stands, so that only the player's fingers turn it.
TEST_F(Match, AFingerOnTheItemOrTheUTurnButtonSteersNothingAndOneBesideThemSteers) {
    Start();
    const Vec2 itemButton = Centre("PowerUpButton"), uTurnButton = Centre("UTurn");
    const auto [turnByItemButton, driftByItemButton] = Touch(itemButton, 2, 0.1f);
    EXPECT_NEAR(turnByItemButton, 0, 0.5f);
    EXPECT_FALSE(driftByItemButton);
    // A half turn may be measured as 180 or -180, so the sign is dropped.
    EXPECT_NEAR(std::abs(Touch(uTurnButton, 1, 0.2f).first), 180, 0.5f);
    // The same x as the item button but at half the screen's height: the same two taps now turn
    // the kart and make it drift.
    const auto [turnBeside, driftBeside] = Touch({itemButton.x, Shared<Screen>().size.y / 2.f}, 2, 0.1f);
    EXPECT_GT(turnBeside, 5);
    EXPECT_TRUE(driftBeside);
}

TEST_F(Match, APlayerBehindThePauseMenuDrivesOnAndIsHurtOutsideTheRingWhileItShrinks) {
    Start();
    Press(Key::Escape);
    ASSERT_TRUE(FindObject("Pause Menu"));
    KartMultiplayer& kart = Kart("Me");
    kart.SetPowerupSpeedMultiplier(1);
    kart.Pose().SetPosition({0, 1, -(Manager().ArenaRadius() + 20)});
    // The key is held and not released in this test, so once the menu closes the kart turns
    // without another press.
    Input().Post(KeyEvent{KeyEvent::Action::Down, Key::Left});
    const Vec3 heading = kart.Forward(), start = kart.Pose().Position();
    // Read just before the three seconds, so the differences below belong to the time behind the
    // menu.
    const float remaining = Manager().RemainingTIme(), radius = Manager().ArenaRadius();
    const float health = Get<Health>("Me").Value();
    RunSeconds(3);
    EXPECT_NEAR(Manager().RemainingTIme(), remaining - 3, 0.05f);
    EXPECT_LT(Manager().ArenaRadius(), radius);
    EXPECT_NEAR(Get<Health>("Me").Value(), health - 3 * KartMultiplayer::OFF_ARENA_DAMAGE_SPEED, 0.1f);
    EXPECT_GT(Distance(kart.Pose().Position(), start), 30);
    EXPECT_NEAR(Angle(heading, kart.Forward()), 0, 1) << "no steering behind the menu";

    Press(Key::Escape);
    RunSeconds(0.5f);
    EXPECT_GT(Angle(heading, kart.Forward()), 10);
}

TEST_F(Match, AKartDiesTwiceAndThenWatchesUntilOneIsLeft) {
    Start();
    Health& health = Get<Health>("Me");
    // The first death turns the kart into a bomb with 10 health; the next 10 points of damage are
    // final, and recovering no longer helps.
    health.ApplyDamage(100);
    EXPECT_TRUE(Kart("Me").IsBomb());
    EXPECT_EQ(health.Value(), 10);
    health.ApplyDamage(10);
    health.Recover(50);
    EXPECT_EQ(health.Value(), 0);
    EXPECT_FALSE(Get<Collider>("Me").IsEnabled());
    // The time of death travels as a player property, which the other clients need for their
    // ranking.
    ASSERT_TRUE(Once([&] { return bea.FindPlayer(3)->properties.Get<double>(kDeathTimeKey); }));

    RunSeconds(1);
    Tap("Camera Toggle");
    RunSeconds(3);
    EXPECT_LT(Distance(RaceCamera::Instance()->Pose().Position(), Kart("Ana").Pose().Position()), 15);
    // Ana and Bea are both still driving, so the match goes on without the player.
    EXPECT_FALSE(Manager().IsGameFinished());

    // Moves the start to 30.0005 seconds before the player's death, which the table shows as
    // 00:30:000. Ana dies 75.5 seconds after that start, and Bea, the last one left, gets the same
    // 01:15:500.
    const double start = *bea.FindPlayer(3)->properties.Get<double>(kDeathTimeKey) - 30.0005;
    ana.SetRoomProperties({{{kStartTimeKey, start}}});
    ana.SetPlayerProperties({{{kDeathTimeKey, start + 75.5}}});
    Hear(ana);
    Hear(bea);
    EXPECT_THAT(Ranking(), ElementsAre("1", "Bea", "01:15:500", "2", "Ana", "01:15:500", "3", "Me", "00:30:000"));
    EXPECT_EQ(Time::Scale(), 0);

    Click("Continue");
    ASSERT_TRUE(Once([] { return CanTap("QuickMatch"); }));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(TrackData::Find());
}

TEST_F(Match, TheLastToStayWinsAndALostConnectionLeadsToTheLogin) {
    Start();
    ana.Disconnect();
    // A player who disconnects takes the kart along, and two karts are still enough to play on.
    ASSERT_TRUE(Once([] { return Manager().Karts().size() == 2; }));
    EXPECT_FALSE(FindObject("Ana"));
    bea.LeaveRoom(true);
    // The winner's time depends on how long the waits took, so it is left open.
    EXPECT_THAT(Ranking(), ElementsAre("1", "Me", testing::_));

    relay.reset();
    ASSERT_TRUE(Once([] { return FindObject("Connect"); }));
    // The ranking stops time, so losing the connection there must also set it running again for
    // the login.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Match, AnotherPlayersItemsHitHereAndOnlyTheArenasAreMade) {
    Start();
    std::vector<RemoteCall> calls;
    Referable listener;
    ana.sceneMessage.Add(&listener, [&](const Message& message) {
        if (const auto* call = std::get_if<Call>(&message)) calls.push_back(call->call);
    });
    UseItem("Rocket", 2);
    UseItem("Nonsense", 3);
    // Both messages have been handled by now, so finding no item means they were refused and not
    // that they are still on the way.
    Hear(ana);
    EXPECT_FALSE(FindComponent<PowerupBase>());

    uint16_t serial = 4;
    for (const std::string_view item : {"Pinata", "BoxingGlove"}) {
        UseItem(item, serial);
        ASSERT_TRUE(Once([] { return Kart("Me").IsHit(); })) << item;
        // The owner removes the item, and the wait below lets the hit wear off, so that the next
        // item's hit is a new one.
        ana.SendToRoom(Despawn{{1, serial++}});
        ASSERT_TRUE(Once([] { return !Kart("Me").IsHit() && !FindComponent<PowerupBase>(); }));
    }
    // The player's game does not remove Ana's item by itself alone but asks her to, as she owns
    // it.
    EXPECT_TRUE(Once([&] { return std::ranges::count(calls, RemoteCall::DestroySelfRPC) > 0; }));
}

TEST_F(Match, EveryArenaItemRunsHereAndAsAnotherPlayersCopy) {
    Start();
    // Ana answers each of the player's items with the same, and repeats its stream.
    std::set<uint16_t> alive;
    size_t made = 0;
    Referable listener;
    ana.sceneMessage.Add(&listener, [&](const Message& message) {
        if (const auto* spawn = std::get_if<Spawn>(&message); spawn && spawn->path.starts_with(kItemFolder)) {
            ana.SendToRoom(Spawn{{1, spawn->view.serial}, spawn->path, {}, {KartOf(ana).Number()}});
            alive.insert(spawn->view.serial);
            // Streams are repeated just for items in the set, which keeps the kart's own stream
            // out. The copy keeps the frame and the values but stays at one fixed place.
            ++made;
        } else if (const auto* sample = std::get_if<Stream>(&message); sample && alive.contains(sample->view.serial)) {
            ana.SendToRoom(Stream{{1, sample->view.serial}, sample->frame, {{0, 1, 0}}, sample->values});
        } else if (const auto* despawn = std::get_if<Despawn>(&message)) {
            alive.erase(despawn->view.serial);
            ana.SendToRoom(Despawn{{1, despawn->view.serial}});
        }
    });
    for (PowerupBase* item : Powerups::MultiplayerPrefabs()) {
        SCOPED_TRACE(item->Object().Name());
        const size_t before = made;
        KartPowerupUsage& usage = *Kart("Me").PowerupUsage();
        // Clears what the last item left, so that the new one can be set and used.
        usage.DestroyPowerup();
        usage.SetPowerupPrefab(*item);
        usage.UsePowerup();
        // Besides waiting for the item to be made, each is given at least 0.7 seconds to run and
        // send its stream.
        const float until = Time::Now() + 0.7f;
        ASSERT_TRUE(Once([&] { return made > before && Time::Now() > until; }));
    }
    // Whoever runs into one asks its owner to remove it.
    Kart("Me").PowerupUsage()->DestroyPowerup();
    EXPECT_TRUE(Once([&] {
        // Asks for one living item at a time. Its removal reaches Ana, who strikes it from the set
        // and removes her copy, so the next pass goes on to another until neither kind is left.
        if (!alive.empty()) bea.SendToRoom(Call{{3, *alive.begin()}, RemoteCall::DestroySelfRPC});
        return !FindComponent<PowerupBase>();
    }));
}

}  // namespace
}  // namespace ZurazUdez::MultiPlayer
