/*
 * Describes the stored fields of features and passes changes on. Both setters store the new value
 * and then raise their event, and a feature with a colorLink takes its color from the linked
 * feature's event once Init has run.
 */
#include "collection/avatar/AvatarSkinFeature.h"

namespace Framework::inline Avatar {

namespace {
const Registered<AvatarSkinFeature> registered;
}

void Feature::Describe(Schema<Feature>& schema) {
    schema.Field("locked", &Feature::locked).Field("displayName", &Feature::displayName);
    schema.Required("featureId", &Feature::featureId).Field("description", &Feature::description);
    schema.Field("featureType", &Feature::featureType).Field("price", &Feature::price);
    schema.Field("icon", &Feature::icon).Field("iconMask", &Feature::iconMask);
}

void AvatarSkinFeature::Describe(Schema<AvatarSkinFeature>& schema) {
    using Slot = AvatarSkinFeature;
    schema.Required("name", &Slot::name).Required("slotName", &Slot::slotName).Field("items", &Slot::items);
    // The quoted names are the ones the data uses; they stay as they are even if a member is
    // renamed.
    schema.Field("variationIndex", &Slot::_vartiationIndex).Field("color", &Slot::_color);
    schema.Field("allowSetColor", &Slot::allowSetColor).Field("allowSetVariation", &Slot::allowSetVariation);
    schema.Field("allowToggleOff", &Slot::allowToggleOff);
    schema.Field("hueMin", &Slot::hueMin).Field("hueMax", &Slot::hueMax).Field("hueSteps", &Slot::hueSteps);
    schema.Field("saturationMin", &Slot::saturationMin).Field("saturationMax", &Slot::saturationMax);
    schema.Field("valueMin", &Slot::valueMin).Field("valueMax", &Slot::valueMax);
    schema.Field("saturationValueSteps", &Slot::saturationValueSteps).Field("hueAdjustmemts", &Slot::hueAdjustmemts);
    schema.Field("hasGrayscale", &Slot::hasGrayscale).Field("grayMin", &Slot::grayMin).Field("grayMax", &Slot::grayMax);
    schema.Field("alphaValue", &Slot::alphaValue).Field("colorLink", &Slot::colorLink);
}

void AvatarSkinFeature::Init() {
    if (!colorLink) return;
    // Makes Init repeatable: without it, a second call would leave two subscriptions. The color is
    // not copied here; it follows from the linked feature's next change.
    colorLink->OnColorChange.RemoveAll(this);
    colorLink->OnColorChange.Add(this, &AvatarSkinFeature::SetColor);
}

// The index is taken as given, so its range is the caller's duty. The event is raised even if the
// index is the same as before.
void AvatarSkinFeature::SetVariationIndex(int index) {
    _vartiationIndex = index;
    OnVariationIndexChange(index);
}

void AvatarSkinFeature::SetColor(Color color) {
    _color = color;
    // Linked features run their own SetColor from here, so a color travels down a chain of links.
    // Equal colors are passed on too, so the links must not form a ring.
    OnColorChange(color);
}

}  // namespace Framework::inline Avatar
