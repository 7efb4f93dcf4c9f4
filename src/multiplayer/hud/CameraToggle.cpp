/*
 * Fills one entry of the camera switcher from a kart, and points the camera at that kart when the
 * entry is switched on. The public toggle is set by SetKart, so that has to run before others use
 * it.
 */
#include "multiplayer/hud/CameraToggle.h"

#include "multiplayer/kart/KartMultiplayer.h"
#include "race/camera/RaceCamera.h"

namespace ZurazUdez::MultiPlayer {

const Registered<CameraToggle> registered;

void CameraToggle::Describe(Schema<CameraToggle>& schema) {
    schema.Required("icon", &CameraToggle::icon).Required("label", &CameraToggle::label);
}

void CameraToggle::OnCreate() {
    RequireComponent<Toggle>().onValueChanged.Add(this, &CameraToggle::OnToggled);
}

void CameraToggle::SetKart(KartMultiplayer& shown) {
    kart = &shown;
    // The switcher is still hidden, and so this has not been created.
    toggle = &RequireComponent<Toggle>();
    icon->SetSprite(shown.indicatorIcon);
    label->SetText(shown.Object().Name());
}

void CameraToggle::OnToggled(bool isOn) {
    // Switching off is ignored, so changing from one entry to another moves the camera just once.
    if (isOn && kart) RaceCamera::Instance()->SetTarget(kart->Pose());
}

}  // namespace ZurazUdez::MultiPlayer
