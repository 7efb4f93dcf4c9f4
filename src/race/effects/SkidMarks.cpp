#include "race/effects/SkidMarks.h"

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "race/kart/BaseKart.h"
#include "race/track/TrackUtils.h"

namespace ZurazUdez {
namespace {

constexpr float kDriftIntensity = 0.5f;
// Below it a mark cannot be seen.
constexpr float kFaintest = 1.f / UINT8_MAX;
// Road that is further from the wheel is another level of it, or was not found.
constexpr float kReach = 3;

const Registered<SkidMarks> registered;

}  // namespace

void SkidMarks::Describe(Schema<SkidMarks>& schema) {
    schema.Field("kart", &SkidMarks::kart).Field("sourceTransform", &SkidMarks::sourceTransform);
    schema.Field("width", &SkidMarks::width);
}

void SkidMarks::OnCreate() {
    if (!kart) kart = Object().GetComponentInParent<BaseKart>();
    if (!sourceTransform && Object().Parent()) sourceTransform = &Object().Parent()->Pose();
    Object().SetParent(nullptr);
    Pose().SetLocal({}, {}, Vec3(1));
    RequireComponent<MeshRenderer>().mesh = mesh;
    Shared<Graphics>().beforeDrawing.Add(this, [this] { ribbon.UpdateSkidmarksMesh(*mesh, width); });
}

void SkidMarks::OnLateUpdate() {
    if (!sourceTransform) return Destroy(&Object());
    AddPoint(sourceTransform->Position());
}

void SkidMarks::AddPoint(Vec3 position) {
    const float strength = intensity.Value();
    // Unseen sections only age the ring, so they need not find the road.
    const RaycastHit ground =
        strength < kFaintest ? RaycastHit{.point = position, .normal = kUp} : TrackUtils::GetHit(position, 0);
    const bool onRoad = Distance(ground.point, position) < kReach;
    lastSKid = onRoad ? ribbon.AddSkidMark(ground.point, ground.normal, strength, lastSKid) : SkidRibbon::kNone;
    if (!kart) return;
    if (!kart->IsGrounded()) lastSKid = SkidRibbon::kNone;
    intensity.targetValue = kart->IsDrifting() ? kDriftIntensity : 0;
}

}  // namespace ZurazUdez
