// A kart's hand: the items that it may be given, the template that it holds, and the live item of its last use.
// It shows the held item's icon, and to the player where a throw would land.
#pragma once

#include "race/items/Powerups.h"
#include "race/kart/KartBehaviour.h"

namespace Engine {
class Image;
}

namespace ZurazUdez {

class Shield;

class KartPowerupUsage final : public KartBehaviour {
public:
    static void Describe(Schema<KartPowerupUsage>& schema);

    Ref<Transform> PowerupDropPoint() const { return _powerupDropPoint; }
    Ref<PowerupBase> PowerupPrefab() const { return _powerupPrefab; }
    Ref<PowerupBase> PowerupInstance() const { return _powerupInstance; }
    // The live item, if it is one.
    Shield* LiveShield() const;
    // 0 for an item that uses itself.
    int GetPowerupCount() const { return autoUse ? 0 : powerupCount; }
    // Since the kart was made.
    int ItemsUsed() const { return itemsUsed; }

    // With true, every item of the catalogue; else the general ones and the driver's own.
    void SetupItemPool(bool shouldOverride);
    // The roll by rank.
    PowerupBase* PowerUpToSpawn();

    void SetPowerupPrefab(PowerupBase& prefab);
    void AssignRandom();
    // A rival holds it at once, and the player's button spins to it. Nothing for a kind that is not available.
    void AssignSpecificItem(EPowerUps kind);

    // A rival's decision.
    bool CanUsePowerup();
    void UsePowerup();
    // Takes the held item away, and forgets the live one.
    void DestroyPowerup();
    // Forgets that live item, unless a newer one has taken its place.
    void ReleasePowerup(const PowerupBase& item);
    void HidePowerupImage();

    PowerupList availablePowerups;

private:
    void OnCreate() override;
    void OnStart() override { SetupItemPool(false); }
    void OnLateUpdate() override { Aim(); }
    void OnDestroy() override;

    bool IsAnotherKartWithin(float distance);
    void Aim();
    void ShowAim(bool visible);
    void SpawnPowerup();
    void UseOnce();
    Routine UseRepeatedly();
    void RefreshDisplay();

    Ref<Image> powerupImage;
    Ref<Transform> _powerupDropPoint, powerupDropArrow;

    Ref<PowerupBase> _powerupPrefab, _powerupInstance;
    int powerupCount = 0, itemsUsed = 0;
    bool autoUse = false;
    float autoUseDelay = 0, lastPowerupUseTime = 0;
    RoutineHandle automaticUses;
};

}  // namespace ZurazUdez
