// A ball that bounces off down the road and rebounds from walls, until it hits a kart (its owner too) or runs out.
#include "engine/physics/Collision.h"
#include "framework/tweening/Tweens.h"
#include "progression/missions/MissionType.h"
#include "race/items/ItemEffects.h"
#include "race/items/PowerupBase.h"
#include "race/kart/BaseKart.h"
#include "race/track/TrackUtils.h"

namespace ZurazUdez {

class Ball final : public PowerupBase {
public:
    static void Describe(Schema<Ball>& schema) {
        schema.Inherit<PowerupBase>()
            .Field("hitFXPrefab", &Ball::hitFXPrefab)
            .Required("modelTransform", &Ball::modelTransform)
            .Field("speed", &Ball::speed)
            .Field("rotationSpeed", &Ball::rotationSpeed)
            .Field("bounceHeight", &Ball::bounceHeight)
            .Field("bounceSpeed", &Ball::bounceSpeed)
            .Field("lifeTime", &Ball::lifeTime);
    }

    void Use() override {
        PowerupBase::Use();
        // Takes only the kart's heading, so its pitch and roll do not tilt the ball's path.
        Pose().SetRotation(AngleAxis(owner->Pose().EulerAngles().y, kUp));
        // The height above the road at the use, from which DoUpdate blends into the bouncing.
        spawnHeight = Pose().Position().y - TrackUtils::GroundOrSelf(Pose().Position(), 0).y;
        const auto resize = [this](float scale) { modelTransform->SetLocalScale(scale); };
        Tweens::TweenFloat(*this, 0, 1, {kGrowSeconds, EEaseType::EaseOutQuad}, resize);
        // The shrinking waits for lifeTime, so with the defaults an unspent ball is gone after
        // 10.5 seconds.
        Tweens::TweenFloat(*this, 1, 0,
                           {.duration = kGrowSeconds, .easeType = EEaseType::EaseInQuad, .delay = lifeTime}, resize,
                           [this] { DestroySelf(); });
        StartRoutine(TurnOnOwner());
        // Given up at once, so the kart need not wait for the ball to end. Heading and height are
        // read from the start position before this.
        ReleaseOwner();
    }

    void HitKart(BaseKart& kart) override {
        CountIfPlayers(MissionType::Ball_Hit);
        PowerupBase::HitKart(kart);
        SpawnEffect(hitFXPrefab, kart.Pose().Position());
    }

private:
    static constexpr float kGrowSeconds = 0.5f, kSettleSeconds = 0.5f, kHarmlessSeconds = 1;

    // Ends the owner's immunity after a second, when the ball has had time to get clear.
    Routine TurnOnOwner() {
        co_await Seconds(kHarmlessSeconds);
        IgnoreOwner(false);
    }

    void OnUpdate() override {
        PowerupBase::OnUpdate();
        // Spins the model alone. The item's own rotation is its direction of travel and must not
        // roll.
        modelTransform->Rotate(kRight * (rotationSpeed * Time::Delta()));
    }

    void DoUpdate() override {
        const float age = Time::Now() - spawnTime;
        // Distance travelled over the length of a bounce, of which Repeat keeps the fraction. At
        // 0.5 seconds and a speed of 75 that is 37.5 / 30 = 1.25, a quarter into the second
        // bounce.
        const float bounce = Curves::bounceCurve.Evaluate(Repeat(age * speed / bounceSpeed, 1));
        // Blends from the height at the use over half a second, so the ball does not snap to the
        // road; at 0.25 seconds it is halfway.
        const float height = Lerp(spawnHeight, Extent() / 2 + bounce * bounceHeight, age / kSettleSeconds);
        TrackUtils::TranslateOnTrackGround(Pose(), speed, height);
    }

    void DoOnCollisionEnter(const Collision& collision) override {
        PowerupBase::DoOnCollisionEnter(collision);
        Log::Debug("Collision {}", collision.collider.Object().Name());
        // Contact with other things leaves the heading as it is.
        if (collision.collider.Tag() != "Wall" && collision.collider.Tag() != "Obstacle") return;
        // Mirrors the heading at the surface: (0.6, 0, 0.8) against a normal of (0, 0, -1) becomes
        // (0.6, 0, -0.8). Flattened, so a leaning wall cannot send the ball up or down.
        Pose().SetRotation(LookRotation(Flattened(glm::reflect(Pose().Forward(), collision.contact.normal))));
    }

    Ref<PoolManaged> hitFXPrefab;
    Ref<Transform> modelTransform;
    // Units and degrees a second.
    float speed = 75, rotationSpeed = 500;
    // The height and the length of one bounce.
    float bounceHeight = 2, bounceSpeed = 30;
    float lifeTime = 10;

    float spawnHeight = 0;
};

const Registered<Ball> registered;

}  // namespace ZurazUdez
