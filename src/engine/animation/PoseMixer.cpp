/*
 * Blends clips as weighted departures from a neutral value, so that they can be added in any
 * order. Bind gives each track of a clip a channel, shared with other clips that animate the same
 * property. Add then gathers the departures in the channels, and Apply writes every channel that
 * has an object and clears the sums. A clip has to be bound before it is added.
 */
#include "engine/animation/PoseMixer.h"

#include "engine/scene/Component.h"

namespace Engine {

namespace {

using Kind = AnimatedProperty::Kind;

std::span<float> NumbersOfField(Component& component, std::string_view field) {
    // Gives the address of the whole object, whichever base the reference is to, to go with the
    // run-time type asked for below.
    void* self = dynamic_cast<void*>(&component);
    const TypeInfo& type = component.Type();
    if (auto* number = type.FieldAddress<float>(self, field)) return {number, 1};
    // The components are viewed in place as consecutive floats, so the span is good only while the
    // component lives. A field of another type gives an empty span.
    if (auto* vector = type.FieldAddress<Vec2>(self, field)) return {&vector->x, 2};
    if (auto* vector = type.FieldAddress<Vec3>(self, field)) return {&vector->x, 3};
    if (auto* color = type.FieldAddress<Color>(self, field)) return {&color->r, 4};
    return {};
}

// A name with a slash, like "Arm/Hand", is passed to FindChild as a path; a plain one is sought
// among all descendants.
SceneObject* FindTarget(SceneObject& root, const std::string& name) {
    if (name.empty()) return &root;
    return Contains(name, "/") ? root.FindChild(name) : root.FindDescendant(name);
}

}  // namespace

PoseMixer::Channel PoseMixer::Tie(SceneObject& root, const AnimatedProperty& property) {
    Channel channel{property, FindTarget(root, property.object)};
    if (!channel.object) {
        if (!property.isOptional) Log::Error("{} has no '{}' to animate", root.Path(), property.object);
        // The channel is returned even without an object, so that each track still has an index;
        // Apply passes over it.
        return channel;
    }
    const Transform& pose = channel.object->Pose();
    channel.restVector = property.kind == Kind::Scale ? pose.LocalScale() : pose.LocalPosition();
    channel.restRotation = pose.LocalRotation();
    // Scale multiplies the rest value, so 1 changes nothing, while moves and turns start from 0.
    // Active uses the object's present state, as 1 or 0.
    if (property.kind == Kind::Scale) channel.neutral = Vec4(1);
    if (property.kind == Kind::Active) channel.neutral = Vec4(channel.object->IsActiveSelf());
    if (property.kind != Kind::Field) return channel;

    for (Component* component : channel.object->Components()) {
        // The first component of a fitting type is taken, even if it lacks the field and a later
        // one has it.
        if (channel.component || !component->Type().IsOrInherits(property.component)) continue;
        channel.component = component;
        channel.field = NumbersOfField(*component, property.field);
    }
    if (channel.field.empty()) {
        Log::Error("{} has no {}.{} to animate", channel.object->Path(), property.component, property.field);
    }
    // The field's present numbers become its neutral value, at most four of them; an empty span
    // copies nothing.
    std::ranges::copy(channel.field, &channel.neutral.x);
    return channel;
}

void PoseMixer::Bind(SceneObject& root, const AnimationClip& clip) {
    // The clip's address is the key, so it must not move while the mixer is used. Binding it again
    // does nothing, which keeps the first rest values.
    const auto [entry, isNew] = channelsOfTracks.try_emplace(&clip);
    if (!isNew) return;
    for (const AnimationTrack& track : clip.tracks) {
        // When nothing is found, the index equals the size, which is just where push_back puts the
        // new channel.
        const auto index = std::ranges::find(channels, track.property, &Channel::property) - channels.begin();
        if (index == std::ssize(channels)) channels.push_back(Tie(root, track.property));
        entry->second.push_back(static_cast<int>(index));
    }
}

void PoseMixer::Add(const AnimationClip& clip, float localTime, float weight) {
    const std::vector<int>& indexes = channelsOfTracks.at(&clip);
    for (size_t i = 0; i < indexes.size(); ++i) {
        Channel& channel = channels[indexes[i]];
        // Entry i of the indexes belongs to track i. For a scale with neutral 1, a clip value of 2
        // at weight 0.25 adds 0.25, and Apply then writes 1.25 times the rest scale.
        channel.sum += (clip.tracks[i].At(localTime, clip.linear) - channel.neutral) * weight;
    }
}

void PoseMixer::Apply() {
    for (Channel& channel : channels) {
        // The sum is taken and cleared before the check for an object, so nothing is left over for
        // the next frame.
        const Vec4 value = channel.neutral + std::exchange(channel.sum, {});
        if (!channel.object) continue;
        Transform& pose = channel.object->Pose();
        switch (channel.property.kind) {
            case Kind::Move: pose.SetLocalPosition(channel.restVector + Vec3(value)); break;
            case Kind::Turn: pose.SetLocalRotation(channel.restRotation * Euler(value)); break;
            case Kind::Scale: pose.SetLocalScale(channel.restVector * Vec3(value)); break;
            // In a blend of on and off, the object switches where the weights are even.
            case Kind::Active: channel.object->SetActive(value.x >= 0.5f); break;
            case Kind::Field:
                // The span points into the component, so the reference is checked before anything
                // is written through it.
                if (channel.component) std::copy_n(&value.x, channel.field.size(), channel.field.begin());
                break;
        }
    }
}

}  // namespace Engine
