/*
 * Runs an arena kart on every client: its owner's copy simulates driving and damage, while the
 * other copies show what the state stream and the remote calls bring. The owner sends Setup, which
 * dresses the kart, and the kart is announced as a player once it has both started and been
 * dressed. When health runs out, the owner's copy sends one of two calls, chosen by isBomb, and
 * the bomb or the explosion then takes place where the call is received. The flags hasStarted,
 * isBomb and hasExploded only ever go from false to true, so a kart is never reset for reuse.
 */
#include "multiplayer/kart/KartMultiplayer.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/patterns/FSM.h"
#include "framework/pooling/PoolManager.h"
#include "multiplayer/ZurazUdezMultiplayerConstants.h"
#include "multiplayer/kart/HealthMultiplayer.h"
#include "multiplayer/kart/KartSetup.h"
#include "multiplayer/match/MultiplayerMatchManager.h"
#include "race/camera/RaceCamera.h"
#include "race/data/TeamComponentData.h"
#include "race/effects/BlobShadow.h"
#include "race/items/KartPowerupUsage.h"
#include "race/items/PowerupBase.h"
#include "race/kart/KartAudio.h"
#include "services/rooms/Network.h"
#include "services/rooms/NetworkAnimator.h"

namespace ZurazUdez::MultiPlayer {

using Protocol::RemoteCall;
using Services::Rooms;

namespace {

const Registered<KartMultiplayer, HealthMultiplayer> registered;

constexpr float kBombHealth = 10;
// Bounds the speed read from the stream, forwards and backwards, whatever the sender wrote.
constexpr float kFastestShown = 200;
// A name tag grows beyond the first distance, so that it stays readable up to the second.
constexpr float kNearTagDistance = 13, kFarTagDistance = 260;

}  // namespace

void KartMultiplayer::Describe(Schema<KartMultiplayer>& schema) {
    schema.Inherit<BaseKart>()
        .Required("nameTag", &KartMultiplayer::nameTag)
        .Required("nameLabel", &KartMultiplayer::nameLabel)
        .Required("healthBarImage", &KartMultiplayer::healthBarImage)
        .Required("bombPrefab", &KartMultiplayer::bombPrefab)
        .Required("explosionPrefab", &KartMultiplayer::explosionPrefab)
        .Field("bombSound", &KartMultiplayer::bombSound)
        .Field("explosionSound", &KartMultiplayer::explosionSound)
        .Watch("position", [](const KartMultiplayer& kart) { return kart.Pose().Position(); })
        .Watch("isBomb", &KartMultiplayer::isBomb)
        .Method("TurnToBomb", &KartMultiplayer::TurnToBomb);
}

void KartMultiplayer::OnCreate() {
    BaseKart::OnCreate();
    photonView = &RequireComponent<Services::NetworkView>();
    health = &RequireComponent<HealthMultiplayer>();
    health->OnNormalizedValueChange.Add(this, &KartMultiplayer::OnHealthUpdate);
    health->OnDeath.Add(this, &KartMultiplayer::OnDeath);
    PoolManager::CreatePoolForPrefab(*explosionPrefab);
}

void KartMultiplayer::OnNetworkInstantiate(std::span<const Protocol::Value> /*data*/) {
    player = photonView->Id().owner;
    Object().SetName(Rooms().FindPlayer(player)->nickname);
    nameLabel->SetText(Object().Name());
    // A master who breaks the rules can allow karts while the lobby is still open.
    if (!MultiplayerMatchManager::Current()) DestroyNow(&Object());
}

void KartMultiplayer::OnStart() {
    if (IsLocal()) {
        SetupAsPlayer();
        photonView->CallRemote(RemoteCall::Setup, KartSetup::Own().ToArguments());
        RaceCamera::Instance()->SetTarget(Pose());
        nameTag->SetActive(false);
        Audio()->SetHeardFromWithin();
        EventManager::TriggerEvent(EZurazUdezEvent::GameStarted, Time::Now());
        // Clears what Explode writes, so that a player enters this match as living.
        Rooms().SetPlayerProperties({{{kDeathTimeKey, 0.f}, {kDeadKey, false}}});
    }
    // It closes the throttle that the early start has opened, until the countdown is over.
    BaseKart::OnStart();
    // Set only after the base class has started, so that those who hear PlayerAdded find a kart
    // that is ready. If Setup has already run by now, the announcement falls to the next line,
    // otherwise to Setup.
    hasStarted = true;
    AnnounceIfComplete();
}

void KartMultiplayer::AnnounceIfComplete() {
    if (hasStarted && kartGO) EventManager::TriggerEvent(EZurazUdezEvent::PlayerAdded, this);
}

void KartMultiplayer::OnDestroy() {
    // PlayerRemoved can also come for a kart that was never announced, such as one destroyed
    // before its Setup arrived, so a listener must cope with a kart it does not know.
    if (!Scenes::IsTearingDown()) EventManager::TriggerEvent(EZurazUdezEvent::PlayerRemoved, this);
}

void KartMultiplayer::OnRemoteCall(const Protocol::Call& call) {
    if (call.call == RemoteCall::Setup) Setup(KartSetup::FromArguments(call.arguments));
    if (call.call == RemoteCall::TurnToBomb) TurnToBomb();
    if (call.call == RemoteCall::Explode) Explode();
}

void KartMultiplayer::Setup(const KartSetup& setup) {
    // kartGO doubles as the mark of a dressed kart. A repeated call stops here, or it would add a
    // second set of models and announce the player again.
    if (kartGO) return;
    TrackData& ticket = TrackData::Issue();
    setup.FillTicket(ticket);
    const Models models = DressFromTicket(ticket);
    kartGO = &models.kart;
    characterGO = &models.driver;
    kartAnimator->Object().AddComponent<Services::NetworkAnimator>();
    characterAnimator->Object().AddComponent<Services::NetworkAnimator>();
    // The two animators above were added at run time, so the view has to look for its stream
    // sources after them. Otherwise their state would not travel with the kart's.
    photonView->FindStreamSources();

    const TeamComponentData& driver = *ticket.characterSelection;
    // The stat points come from the driver's entry alone; the kart and tires chosen do not count
    // here.
    SetStatPoints([&](EStat stat) { return static_cast<float>(driver.GetBaseInformationByType(stat)); });
    if (IsLocal()) EventManager::TriggerEvent(EZurazUdezEvent::PlayerSet, this);
    AnnounceIfComplete();
}

bool KartMultiplayer::IsOffArena() const {
    // The distance is taken from the world's origin, so the arena has to be centred there.
    return Length(Pose().Position()) > MultiplayerMatchManager::Current()->ArenaRadius();
}

void KartMultiplayer::OnFixedUpdate() {
    if (IsLocal() && !hasExploded) BaseKart::OnFixedUpdate();
}

void KartMultiplayer::OnUpdate() {
    if (!IsLocal() || hasExploded) return;
    // Scaled by the frame's time, so the loss does not depend on the frame rate: a frame of 0.05
    // seconds costs 0.1 health. A bomb's 10 health lasts about five seconds out there if nothing
    // else hurts it.
    if (IsOffArena()) health->ApplyDamage(OFF_ARENA_DAMAGE_SPEED * Time::Delta());
    BaseKart::OnUpdate();
}

void KartMultiplayer::OnLateUpdate() {
    BaseKart::OnLateUpdate();
    if (!nameTag->IsActive()) return;
    const Transform& eye = Camera::Main()->Pose();
    const float distance = Distance(eye.Position(), Pose().Position());
    nameTag->Pose().SetRotation(eye.Rotation());
    // Up to a distance of 13 the scale is 1; at 26 it is 2, which keeps the tag's size on screen;
    // from 260 on it stays at 20 and the tag shrinks with distance.
    nameTag->Pose().SetLocalScale(std::clamp(distance, kNearTagDistance, kFarTagDistance) / kNearTagDistance);
}

// ReadState takes these values by position, so both methods must keep the same order and number.
void KartMultiplayer::WriteState(Services::StreamWriter& stream) {
    stream.Write(hasExploded ? 0 : Speed());
    stream.Write(static_cast<float>(IsDrifting()));
    stream.Write(modelTransform->LocalRotation());
    stream.Write(modelTransform->LocalScale().x);
}

void KartMultiplayer::ReadState(Services::StreamReader& stream) {
    const float shownSpeed = std::clamp(stream.Blended(), -kFastestShown, kFastestShown);
    // The drift flag is read as the latest value and not blended, since anything between 0 and 1
    // would count as drifting.
    ShowMotion(shownSpeed, stream.Latest() != 0);
    modelTransform->SetLocalRotation(stream.BlendedRotation());
    modelTransform->SetLocalScale(Clamp01(stream.Blended()));
}

void KartMultiplayer::OnHealthUpdate(float normalizedHealth) {
    healthBarImage->SetFillAmount(normalizedHealth);
    if (IsLocal()) EventManager::TriggerEvent(EZurazUdezEvent::PlayerHealthUpdate, normalizedHealth);
}

void KartMultiplayer::OnDeath() {
    // The other copies get their health from the stream and may see it run out too, but they send
    // nothing, so each death makes one call.
    if (IsLocal()) photonView->CallRemote(isBomb ? RemoteCall::Explode : RemoteCall::TurnToBomb);
}

void KartMultiplayer::TurnToBomb() {
    // The models are tested first, so a call that comes before Setup leaves isBomb unset. A
    // repeated call neither adds another bomb nor heals again.
    if (!kartGO || std::exchange(isBomb, true)) return;
    characterGO->SetActive(false);
    kartGO->SetActive(false);
    // As a child of the model it takes on the streamed rotation and scale, and vanishes with the
    // model in Explode.
    Instantiate(*bombPrefab, &modelTransform->Object());
    Audio()->PlaySound(bombSound);
    health->Recover(kBombHealth);
    Log::Info("I have turned into a bomb");
}

void KartMultiplayer::Explode() {
    if (std::exchange(hasExploded, true)) return;
    CancelDrift();
    CachedFSM()->SetState({});
    SetTopSpeed(0);
    // Recover does nothing from here on, so a late heal cannot bring the wreck back.
    health->StayDead();
    if (PowerupBase* item = PowerupUsage()->PowerupInstance()) item->DestroySelf();
    PowerupUsage()->DestroyPowerup();
    PoolManager::SpawnAt(*explosionPrefab, Pose().Position(), {}, nullptr, &Object());
    Audio()->PlaySound(explosionSound);
    Audio()->SwitchEngineOff();

    // Nothing is left to see or to hit.
    modelTransform->Object().SetActive(false);
    nameTag->SetActive(false);
    RequireComponent<BlobShadow>().SetEnabled(false);
    CachedCollider()->SetEnabled(false);
    // With the collider off nothing would hold the body up, so it is taken out of the simulation
    // and stays where it exploded.
    CachedRigidbody()->isKinematic = true;
    CachedRigidbody()->velocity = {};

    if (IsLocal()) Rooms().SetPlayerProperties({{{kDeathTimeKey, Rooms().Time()}, {kDeadKey, true}}});
    // Raised for every kart and not just the local one, and last, so that listeners find
    // HasExploded true and the kart already hidden.
    EventManager::TriggerEvent(EZurazUdezEvent::PlayerDeath, this);
}

}  // namespace ZurazUdez::MultiPlayer
