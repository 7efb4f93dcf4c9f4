/*
 * Turns a slot's variation and colour into what is seen on the body: objects switched on and off,
 * values written to materials, or a clip cross-faded in. The base class stores a new value before
 * it calls Toggle or SetColor, so the overrides here can read Variation() and GetColor() as up to
 * date. Object drivers also link up in OnCreate, and changes then run on from one driver to those
 * linked to it.
 */
#include "collection/avatar/AvatarSkinVariations.h"

#include "engine/animation/Animation.h"
#include "engine/render/Renderer.h"

namespace Framework::inline Avatar {

namespace {
const Registered<AvatarSkinVariationsRenderer, AvatarSkinVariationsShaderProperty, AvatarSkinVariationsAnimation>
    registered;
}

void AvatarSkinVariationsRenderer::Describe(Schema<AvatarSkinVariationsRenderer>& schema) {
    using Driver = AvatarSkinVariationsRenderer;
    schema.Required("gameObjects", &Driver::gameObjects).Field("variationOffPivot", &Driver::variationOffPivot);
    schema.Field("parentVariation", &Driver::parentVariation).Field("colorLink", &Driver::colorLink);
    schema.Field("parentPivotName", &Driver::parentPivotName).Field("constraint", &Driver::constraint);
    schema.Field("rotationOffset", &Driver::rotationOffset);
}

void AvatarSkinVariationsRenderer::OnCreate() {
    // The links are set on the dependent driver, so the reverse lists that Toggle and ChangeColor
    // walk are filled here. They must form no circle, or those calls would never end.
    if (parentVariation) parentVariation->childrenVariations.emplace_back(this);
    if (colorLink) colorLink->colorDependants.emplace_back(this);
}

void AvatarSkinVariationsRenderer::OnLateUpdate() {
    if (!parentPivotTransform || Variation() < 0) return;
    const Transform& pivot = *parentPivotTransform;
    // The pose copied is local, so the two coincide in the world only while their parents do.
    Pose().SetLocal(pivot.LocalPosition(), pivot.LocalRotation() * Euler(rotationOffset), pivot.LocalScale());
}

SceneObject* AvatarSkinVariationsRenderer::Shown() const {
    return Variation() >= 0 && Variation() < Count() ? gameObjects[Variation()].Get() : nullptr;
}

Transform* AvatarSkinVariationsRenderer::PivotNamed(std::string_view name) const {
    // An empty slot still answers, so a hat has a place to sit when there is no hair. A shown
    // object without that child gives null, and the rider then keeps its last pose.
    if (!Shown()) return variationOffPivot.Get();
    SceneObject* pivot = Shown()->FindChild(name);
    return pivot ? &pivot->Pose() : nullptr;
}

void AvatarSkinVariationsRenderer::Toggle(int variation) {
    for (int i = 0; i < Count(); ++i) gameObjects[i]->SetActive(i == variation);
    if (parentVariation && constraint && Shown()) {
        Shown()->SetParent(&constraint->Object(), Keep::LocalPose);
        parentPivotTransform = parentVariation->PivotNamed(parentPivotName);
    }
    // Riders toggle again because the pivot they hold may belong to the object just hidden. The
    // colour is applied again because SetColor tints the shown object alone.
    for (const auto& child : childrenVariations) child->Toggle(child->Variation());
    SetColor(GetColor());
}

void AvatarSkinVariationsRenderer::ChangeColor(Color color) {
    AvatarSkinVariationsBase::ChangeColor(color);
    for (const auto& dependant : colorDependants) dependant->ChangeColor(color);
}

void AvatarSkinVariationsRenderer::SetColor(Color color) {
    if (!Shown()) return;
    for (Renderer* renderer : Shown()->GetComponentsInChildren<Renderer>(Inactive::Include)) {
        renderer->OwnMaterial()->SetColor(color);
    }
}

void AvatarSkinVariationsShaderProperty::Describe(Schema<AvatarSkinVariationsShaderProperty>& schema) {
    using Driver = AvatarSkinVariationsShaderProperty;
    schema.Field("propertyName", &Driver::propertyName).Field("colorPropertyName", &Driver::colorPropertyName);
    schema.Field("count", &Driver::_count).Field("valueOffset", &Driver::valueOffset);
    schema.Field("renderers", &Driver::renderers);
}

void AvatarSkinVariationsShaderProperty::Toggle(int variation) {
    if (propertyName.empty()) return;
    // With an offset of 1, an empty slot (variation -1) writes 0 and the first variation writes 1.
    for (const auto& renderer : renderers) renderer->OwnMaterial()->SetFloat(propertyName, variation + valueOffset);
}

void AvatarSkinVariationsShaderProperty::SetColor(Color color) {
    if (colorPropertyName.empty()) return;
    for (const auto& renderer : renderers) renderer->OwnMaterial()->SetColor(colorPropertyName, color);
}

void AvatarSkinVariationsAnimation::Describe(Schema<AvatarSkinVariationsAnimation>& schema) {
    using Driver = AvatarSkinVariationsAnimation;
    schema.Required("animation", &Driver::animation).Required("idle", &Driver::idle);
    schema.Field("animationClips", &Driver::animationClips);
}

float AvatarSkinVariationsAnimation::GetDanceLength() const {
    return Variation() < 0 ? 0 : animationClips.at(Variation())->length;
}

void AvatarSkinVariationsAnimation::Toggle(int variation) {
    animation->CrossFade((variation < 0 ? idle : animationClips.at(variation))->name);
}

}  // namespace Framework::inline Avatar
