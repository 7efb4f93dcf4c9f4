// The drivers that show a feature's choice on an avatar's body. Each is found by its object's name, the slot's name.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animation;
struct AnimationClip;
class Renderer;
}  // namespace Engine

namespace Framework::inline Avatar {

class AvatarSkinVariationsBase : public Component {
public:
    int Variation() const { return _variation; }
    void SetVariation(int variation) { Toggle(_variation = variation); }
    Color GetColor() const { return _color; }
    virtual void ChangeColor(Color color) { SetColor(_color = color); }
    virtual int Count() const { return 0; }

protected:
    virtual void Toggle(int /*variation*/) {}
    virtual void SetColor(Color) {}

private:
    int _variation = 0;
    Color _color;
};

// Shows one of several objects and tints it. It can ride on a pivot of another slot's object: a hat on the hair.
class AvatarSkinVariationsRenderer : public AvatarSkinVariationsBase {
public:
    static void Describe(Schema<AvatarSkinVariationsRenderer>& schema);

    void ChangeColor(Color color) override;
    int Count() const override { return static_cast<int>(gameObjects.size()); }

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void Toggle(int variation) override;
    void SetColor(Color color) override;
    SceneObject* Shown() const;
    Transform* PivotNamed(std::string_view name) const;

    std::vector<Ref<SceneObject>> gameObjects;
    // Where those that ride on this slot go while it is empty.
    Ref<Transform> variationOffPivot;
    Ref<AvatarSkinVariationsRenderer> parentVariation, colorLink;
    std::string parentPivotName;
    Ref<Transform> constraint;
    Vec3 rotationOffset;

    std::vector<Ref<AvatarSkinVariationsRenderer>> childrenVariations, colorDependants;
    Ref<Transform> parentPivotTransform;
};

// Writes the variation and the colour into properties of materials.
class AvatarSkinVariationsShaderProperty : public AvatarSkinVariationsBase {
public:
    static void Describe(Schema<AvatarSkinVariationsShaderProperty>& schema);

    int Count() const override { return _count; }

private:
    void Toggle(int variation) override;
    void SetColor(Color color) override;

    std::string propertyName, colorPropertyName;
    int _count = 0, valueOffset = 0;
    std::vector<Ref<Renderer>> renderers;
};

// Plays the chosen clip.
class AvatarSkinVariationsAnimation : public AvatarSkinVariationsBase {
public:
    static void Describe(Schema<AvatarSkinVariationsAnimation>& schema);

    // In seconds; 0 while the slot is empty.
    float GetDanceLength() const;

private:
    void Toggle(int variation) override;

    Ref<Animation> animation;
    std::shared_ptr<const AnimationClip> idle;
    std::vector<std::shared_ptr<const AnimationClip>> animationClips;
};

}  // namespace Framework::inline Avatar
