// A thrown cake that lands with a splat, and lies there as a slick of icing.
#include "engine/audio/AudioSource.h"
#include "framework/audio/Volumes.h"
#include "race/items/ItemEffects.h"
#include "race/items/thrown/Throwable.h"
#include "race/track/TrackUtils.h"

namespace ZurazUdez {

// Has two models, the cake in flight and the splat, of which ShowSplat keeps just one active.
class Cupcake final : public Throwable {
public:
    static void Describe(Schema<Cupcake>& schema) {
        schema.Inherit<Throwable>()
            .Required("splateredModelTransform", &Cupcake::splateredModelTransform)
            .Required("splatPrefab", &Cupcake::splatPrefab);
    }

private:
    void OnCreate() override {
        Throwable::OnCreate();
        // Takes the place of the base class's default curve, which TweenUpdate reads for the
        // height of the arc.
        bounceCurve = Curves::bounceCurve;
        ShowSplat(false);
    }

    void EndTween() override {
        Throwable::EndTween();
        selfSfxSource->PlayOneShot(sfxOnHit, SfxVolume());
        ShowSplat(true);
        const RaycastHit road = TrackUtils::GetHit(Pose().Position(), 0);
        // Lays the splat flat on the slope and drops the turn left over from the flight. On a
        // level road the normal is straight up, which gives no rotation at all; the same is used
        // where no road is found.
        Pose().SetRotation(FromToRotation(kUp, road.collider ? road.normal : kUp));
        SpawnEffect(splatPrefab, Pose().Position());
    }

    void ShowSplat(bool hasLanded) {
        modelTransform->Object().SetActive(!hasLanded);
        splateredModelTransform->Object().SetActive(hasLanded);
    }

    Ref<Transform> splateredModelTransform;
    Ref<PoolManaged> splatPrefab;
};

const Registered<Cupcake> registered;

}  // namespace ZurazUdez
