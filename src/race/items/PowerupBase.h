// What every item has: on a template its kind, icon and rules of use, and on a live copy its owner and the hooks that
// the families of items override. A live item can outlast its owner.
#pragma once

#include "collection/cards/Roster.h"
#include "framework/general/OptimizedGameObject.h"
#include "race/items/EPowerUps.h"

namespace Engine {
struct AudioClip;
struct Sprite;
}  // namespace Engine

namespace ZurazUdez {

class BaseKart;
enum class MissionType;

enum class EGameplayType { Both, Race, Multiplayer };
enum class EDirectionUsed { Front, Back };
// When a rival uses it. The first two also show the player where a throw will land.
enum class EBestUse { Forward, Backward, AnyTime, WhenNearForward, WhenNearBackWard };

class PowerupBase : public OptimizedGameObject {
public:
    // A kart is hit by a solid with the first tag and by a trigger with the second. Items notice both in either form,
    // so shields and arms, which do their own hitting, are triggers with the first.
    static constexpr std::string_view kSolidTag = "Powerup", kTriggerTag = "PowerupTrigger";

    // What this item does on meeting one of that kind. The special case goes first.
    struct PowerUpInteraction {
        static void Describe(Schema<PowerUpInteraction>& schema);

        EPowerUps powerUp{};
        bool destroySelf = false, specialCase = false;
    };

    static void Describe(Schema<PowerupBase>& schema);

    // Of one driver, or of a theme.
    bool IsSpecial() const;
    bool IsSpecialFor(MiniCharacters driver) const;
    // By rank.
    std::vector<float> SpawnProbability() const;

    Ref<BaseKart> GetOwner() const { return owner; }
    // From then on the two pass through each other.
    void SetOwner(BaseKart* kart);

    virtual void Use();
    virtual void HitKart(BaseKart& kart);
    // At the frame's end; online, on every machine.
    virtual void DestroySelf();
    void DestroySelfRPC();

    EPowerUps powerUp{};
    EGameplayType gameplayType = EGameplayType::Both;
    EDirectionUsed animationDirectionUsed = EDirectionUsed::Front;
    std::shared_ptr<const Sprite> icon;
    // In the owner's space: where it starts, or rides.
    Vec3 spawnOffset;
    std::shared_ptr<AudioClip> sfxOnUse, sfxOnHit;
    EBestUse bestUse = EBestUse::Forward;
    // An item that uses itself does so `count` times, `powerupUseDelay` seconds apart.
    int count = 1;
    bool autoUse = false;
    float powerupUseDelay = 0;
    MiniCharacters exclusiveToCharacter = MiniCharacters::NONE;
    CharacterType characterType = CharacterType::NONE;

protected:
    static bool IsItem(const Collider& collider);
    // Nothing when it is no kart's.
    static BaseKart* KartOf(const Collider& collider);

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnCollisionEnter(const Collision& collision) final;
    void OnTriggerEnter(Collider& other) final;

    // These run only on the machine that used the item.
    virtual void DoUpdate() {}
    virtual void DoLateUpdate() {}
    virtual void DoOnCollisionEnter(const Collision& collision);
    virtual void DoOnTriggerEnter(Collider& other) { Meet(other); }
    virtual void SpecialCollisionCase(EPowerUps /*otherType*/) {}

    // The use's mission step and sound.
    void AnnounceUse();
    // Spins the kart, with this item's sound; the hit is reported under `name`, or else under the item's kind.
    void Strike(BaseKart& kart, std::string_view name = {});
    // Strikes all karts but the owner that a sphere touches as it is swept from here, and tells how many.
    int StrikeAround(float radius, Vec3 sweep, std::string_view name);
    // Half the diagonal of its collider's bounds.
    float Extent();

    // These do nothing once the owner is gone.
    void MoveToOwner();
    void RideOnOwner();
    void PlayOnOwner(std::shared_ptr<AudioClip> clip);
    void CountIfPlayers(MissionType mission);
    void IgnoreOwner(bool ignore);
    // Lets the owner take its next item.
    void ReleaseOwner();

    // Removes it as the base's DestroySelf does, whatever a family adds to that.
    void DestroyAfter(float seconds);

    Ref<BaseKart> owner;
    Ref<AudioSource> selfSfxSource;
    float spawnTime = 0;

private:
    bool IsMine() const;
    void Meet(const Collider& other);
    Routine WaitAndDestroy(float seconds);

    std::vector<PowerUpInteraction> powerUpInteractions;
    std::unordered_map<EPowerUps, PowerUpInteraction> interactionsDictionary;
};

}  // namespace ZurazUdez
