/*
 * Blends a pad's surface and beam colours between lit and resting. The pad starts at rest, and
 * Activate jumps to the lit colours and fades back over dimOffDuration.
 */
#include "race/pickups/SpeedBooster.h"

#include "engine/render/Renderer.h"
#include "framework/tweening/Tweens.h"

namespace ZurazUdez {

const Registered<SpeedBooster> registered;

void SpeedBooster::Describe(Schema<SpeedBooster>& schema) {
    schema.Field("activatedColor", &SpeedBooster::activatedColor)
        .Field("deactivatedColor", &SpeedBooster::deactivatedColor)
        .Field("beamActivatedColor", &SpeedBooster::beamActivatedColor)
        .Field("beamDeactivatedColor", &SpeedBooster::beamDeactivatedColor)
        .Field("dimOffDuration", &SpeedBooster::dimOffDuration);
}

void SpeedBooster::OnStart() {
    UpdateColors(1);
}

void SpeedBooster::Activate() {
    // A second kart may arrive during a fade; without this stop, two tweens would write the same
    // colours in turn.
    colorTween.Stop();
    colorTween =
        Tweens::TweenFloat(*this, 0, 1, {.duration = dimOffDuration}, [this](float alpha) { UpdateColors(alpha); });
}

void SpeedBooster::UpdateColors(float alpha) {
    Material& material = *CachedRenderer()->OwnMaterial();
    material.SetColor(Lerp(activatedColor, deactivatedColor, alpha));
    material.SetColor("_BeamColor", Lerp(beamActivatedColor, beamDeactivatedColor, alpha));
}

}  // namespace ZurazUdez
