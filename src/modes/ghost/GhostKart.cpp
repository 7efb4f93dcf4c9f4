/*
 * Builds the ghost's kart, wheels and driver from the record in the GhostReplay on the same
 * object. The replay calls Setup once its record is in place, and from then on it moves the
 * object.
 */
#include "modes/ghost/GhostKart.h"

#include "collection/avatar/PlayerAvatar.h"
#include "engine/render/Renderer.h"
#include "modes/ghost/GhostReplay.h"
#include "race/data/TeamComponents.h"
#include "race/kart/KartReferences.h"

namespace ZurazUdez {

const Registered<GhostKart> registered;

void GhostKart::Describe(Schema<GhostKart>& schema) {
    schema.Required("modelTransform", &GhostKart::modelTransform).Required("ghostMat", &GhostKart::ghostMat);
}

Ref<GhostReplay> GhostKart::Replay() {
    // Looked up on the first call and kept for later ones.
    if (!replay) replay = &RequireComponent<GhostReplay>();
    return replay;
}

void GhostKart::Setup() {
    const GhostRecord& record = Replay()->previousRecord;
    const TeamComponents& roster = *TeamComponents::Instance();
    // The record holds places in the roster's lists; at() throws on one outside them.
    SceneObject& kart = Instantiate(*roster.karts.at(record.kart)->meshObject, modelTransform);
    auto& references = kart.RequireComponent<KartReferences>();
    references.SetupWheels(roster.wheels.at(record.tires)->Part().Value(), false);

    SceneObject& driver =
        Instantiate(*roster.characters.at(record.character)->meshObject, &references.seatPivot->Object());
    if (auto* avatar = driver.GetComponent<PlayerAvatar>()) avatar->SetSerializedSkinInGameplay(record.avatarSkin);
    // This comes last, so that the driver seated in the kart is covered too, along with parts that
    // are switched off.
    for (Renderer* renderer : kart.GetComponentsInChildren<Renderer>(Inactive::Include))
        renderer->SetMaterial(ghostMat);
}

}  // namespace ZurazUdez
