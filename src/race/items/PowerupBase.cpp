/*
 * Carries an item from its use to its removal. Engine callbacks pass through IsMine, so that
 * online one machine acts for an item, and go on to the Do hooks that item families override. By
 * default a contact ends in Meet, which follows this item's rule for the other's kind. Hits reach
 * a kart through Strike. Removal is direct offline; online it is a message, on which the machine
 * that owns the item destroys it everywhere. An owner must be set before Use.
 */
#include "race/items/PowerupBase.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "progression/missions/MissionManager.h"
#include "race/items/ItemNetwork.h"
#include "race/items/KartPowerupUsage.h"
#include "race/items/PowerupProbabilityData.h"
#include "race/kart/KartAudio.h"

namespace ZurazUdez {

void PowerupBase::PowerUpInteraction::Describe(Schema<PowerUpInteraction>& schema) {
    schema.Required("powerUp", &PowerUpInteraction::powerUp)
        .Field("destroySelf", &PowerUpInteraction::destroySelf)
        .Field("specialCase", &PowerUpInteraction::specialCase);
}

void PowerupBase::Describe(Schema<PowerupBase>& schema) {
    schema.Required("powerUp", &PowerupBase::powerUp)
        .Field("gameplayType", &PowerupBase::gameplayType)
        .Field("animationDirectionUsed", &PowerupBase::animationDirectionUsed)
        .Required("icon", &PowerupBase::icon)
        .Field("spawnOffset", &PowerupBase::spawnOffset)
        .Field("sfxOnUse", &PowerupBase::sfxOnUse)
        .Field("sfxOnHit", &PowerupBase::sfxOnHit)
        .Field("bestUse", &PowerupBase::bestUse)
        .Field("count", &PowerupBase::count)
        .Field("autoUse", &PowerupBase::autoUse)
        .Field("powerupUseDelay", &PowerupBase::powerupUseDelay)
        .Field("exclusiveToCharacter", &PowerupBase::exclusiveToCharacter)
        .Field("characterType", &PowerupBase::characterType)
        .Field("powerUpInteractions", &PowerupBase::powerUpInteractions)
        .Method("DestroySelf", &PowerupBase::DestroySelf)
        .Method("DestroySelfRPC", &PowerupBase::DestroySelfRPC);
}

bool PowerupBase::IsSpecial() const {
    return exclusiveToCharacter != MiniCharacters::NONE || characterType != CharacterType::NONE;
}

bool PowerupBase::IsSpecialFor(MiniCharacters driver) const {
    // This depends on the order of the enum: only themes from Wrestler to ReyesMagos count. The
    // match is by name, so a driver belongs to the theme Wrestler if its enum name contains that
    // word. Reordering or renaming either enum changes who gets the item.
    const bool isThemed = characterType >= CharacterType::Wrestler && characterType <= CharacterType::ReyesMagos;
    return exclusiveToCharacter == driver || (isThemed && Contains(EnumName(driver), EnumName(characterType)));
}

std::vector<float> PowerupBase::SpawnProbability() const {
    // Special items share the single GenericSpecial entry of each rank, so they need none of their
    // own in the table.
    return PowerupProbabilityData::GetItemProbabilities(IsSpecial() ? EPowerUps::GenericSpecial : powerUp);
}

bool PowerupBase::IsItem(const Collider& collider) {
    return collider.Tag() == kSolidTag || collider.Tag() == kTriggerTag;
}

BaseKart* PowerupBase::KartOf(const Collider& collider) {
    const bool isKart = collider.Tag() == BaseKart::kPlayerTag || collider.Tag() == BaseKart::kRivalTag;
    return isKart ? collider.GetComponent<BaseKart>() : nullptr;
}

bool PowerupBase::IsMine() const {
    const ItemNetwork* network = ItemNetwork::Current();
    // Offline there is no network, and each item counts as this machine's.
    return !network || network->IsMine(*this);
}

void PowerupBase::OnCreate() {
    selfSfxSource = GetComponent<AudioSource>();
    // The list becomes a map for lookup on contact. If a kind is listed twice, the later rule
    // wins.
    for (const PowerUpInteraction& rule : powerUpInteractions) interactionsDictionary[rule.powerUp] = rule;
    spawnTime = Time::Now();
}

void PowerupBase::OnUpdate() {
    if (IsMine()) DoUpdate();
}

void PowerupBase::OnLateUpdate() {
    if (IsMine()) DoLateUpdate();
}

void PowerupBase::OnCollisionEnter(const Collision& collision) {
    if (IsMine()) DoOnCollisionEnter(collision);
}

void PowerupBase::OnTriggerEnter(Collider& other) {
    // Only a kart's own machine can hit it, so there the copy of another player's item acts too.
    const BaseKart* const kart = KartOf(other);
    if (IsMine() || (kart && kart->IsLocal())) DoOnTriggerEnter(other);
}

void PowerupBase::DoOnCollisionEnter(const Collision& collision) {
    Meet(collision.collider);
}

// Applies only this item's side of the meeting. A special case does not destroy the item, even
// with destroySelf set, so the override must do that if it is wanted.
void PowerupBase::Meet(const Collider& other) {
    const PowerupBase* item = IsItem(other) ? other.GetComponent<PowerupBase>() : nullptr;
    // The end iterator stands both for something that is no item and for a kind without a rule, so
    // one test covers the two.
    const auto rule = item ? interactionsDictionary.find(item->powerUp) : interactionsDictionary.end();
    if (rule == interactionsDictionary.end()) return;
    if (rule->second.specialCase) {
        SpecialCollisionCase(item->powerUp);
    } else if (rule->second.destroySelf) {
        DestroySelf();
    }
}

void PowerupBase::SetOwner(BaseKart* kart) {
    // The owner is stored first, because IgnoreOwner works on the stored one.
    owner = kart;
    IgnoreOwner(true);
}

// Needs a living owner, whose animator is read without a check. An override that skips this base
// version must call AnnounceUse and MoveToOwner itself if it wants their effects.
void PowerupBase::Use() {
    AnnounceUse();
    if (Animator* driver = owner->characterAnimator) {
        driver->Play(animationDirectionUsed == EDirectionUsed::Back ? "ThrowBack" : "ThrowFront");
    }
    MoveToOwner();
}

void PowerupBase::AnnounceUse() {
    CountIfPlayers(MissionType::AnyPowerUp_Use_Race);
    PlayOnOwner(sfxOnUse);
}

void PowerupBase::HitKart(BaseKart& kart) {
    // The strike comes before the removal because it still reads this item's owner, kind and
    // sound.
    Strike(kart);
    DestroySelf();
}

void PowerupBase::Strike(BaseKart& kart, std::string_view name) {
    if (sfxOnHit) kart.Audio()->PlaySound(sfxOnHit);
    kart.GetHitBy(owner, name.empty() ? EnumName(powerUp) : name);
}

// The direction of `sweep` is that of the cast, and its length is the distance: {0, 0, 20} with
// radius 3 covers a path 20 long, reaching 3 to each side.
int PowerupBase::StrikeAround(float radius, Vec3 sweep, std::string_view name) {
    int victims = 0;
    for (const RaycastHit& hit : Physics::SphereCastAll({Pose().Position(), sweep}, radius, Length(sweep))) {
        if (BaseKart* kart = KartOf(*hit.collider); kart && kart != owner) {
            Strike(*kart, name);
            ++victims;
        }
    }
    return victims;
}

// Extents of (6, 2, 3) give the root of 36 + 4 + 9, which is 7. The bounds are parallel to the
// world's axes, so the result can change as the item turns. Without a collider it is 0.
float PowerupBase::Extent() {
    return CachedCollider() ? Length(CachedCollider()->GetBounds().Extents()) : 0;
}

void PowerupBase::MoveToOwner() {
    // Only the position follows the kart; the item keeps its own rotation, unlike in RideOnOwner.
    if (owner) Pose().SetPosition(owner->Pose().TransformPoint(spawnOffset));
}

void PowerupBase::RideOnOwner() {
    if (owner) Pose().SetPositionAndRotation(owner->Pose().TransformPoint(spawnOffset), owner->Pose().Rotation());
}

void PowerupBase::PlayOnOwner(std::shared_ptr<AudioClip> clip) {
    if (owner && clip) owner->Audio()->PlaySound(std::move(clip));
}

void PowerupBase::CountIfPlayers(MissionType mission) {
    if (owner && owner->IsPlayer()) MissionManager::IncrementMission(mission);
}

void PowerupBase::IgnoreOwner(bool ignore) {
    if (owner && CachedCollider()) CachedCollider()->IgnoreCollision(*owner->CachedCollider(), ignore);
}

void PowerupBase::ReleaseOwner() {
    // While scenes are torn down, the owner's parts may already be gone, so they are left alone.
    // The item passes itself along so that a newer live item is not forgotten in its place.
    if (owner && !Scenes::IsTearingDown()) owner->PowerupUsage()->ReleasePowerup(*this);
}

void PowerupBase::DestroySelf() {
    // Online the item is still here after this call, and goes only when its owning machine answers
    // the message in DestroySelfRPC.
    if (ItemNetwork* network = ItemNetwork::Current()) return network->SendDestroySelfRPC(*this);
    Destroy(&Object());
}

void PowerupBase::DestroySelfRPC() {
    ItemNetwork* network = ItemNetwork::Current();
    // Several machines may receive the message, but only the one that owns the item passes this
    // test.
    if (network && network->IsMine(*this)) network->DestroyEverywhere(*this);
}

void PowerupBase::DestroyAfter(float seconds) {
    StartRoutine(WaitAndDestroy(seconds));
}

Routine PowerupBase::WaitAndDestroy(float seconds) {
    co_await Seconds(seconds);
    // The qualified name bypasses virtual dispatch, so a family's override of DestroySelf does not
    // run when the time is up.
    PowerupBase::DestroySelf();
}

}  // namespace ZurazUdez
