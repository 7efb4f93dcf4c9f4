/*
 * Reads keyframes and timed events from content and samples a track at a given time. ReadKeys
 * parses each target into a property and its keys, adding a mirrored track for paired objects.
 * MeasureLength runs after loading because it needs the finished tracks and events. At relies on
 * the order of keys that ReadKeys enforces.
 */
#include "engine/animation/AnimationClip.h"

namespace Engine {

namespace {

using Kind = AnimatedProperty::Kind;

// "Object channel", where the channel is move, turn, scale, active or Component.field.
AnimatedProperty ReadProperty(std::string_view text, const Node& where) {
    // Splitting at the last blank lets object names contain blanks: "Left Arm? turn" gives the
    // optional object "Left Arm" and Turn. Without a blank the whole text is the channel.
    const size_t blank = text.rfind(' ');
    const std::string_view channel = blank == std::string_view::npos ? text : text.substr(blank + 1);
    AnimatedProperty property;
    if (blank != std::string_view::npos) property.object = text.substr(0, blank);
    property.isOptional = property.object.ends_with('?');
    if (property.isOptional) property.object.pop_back();

    if (const size_t dot = channel.find('.'); dot != std::string_view::npos) {
        property.kind = Kind::Field;
        property.component = channel.substr(0, dot);
        property.field = channel.substr(dot + 1);
        return property;
    }
    for (const Kind kind : {Kind::Move, Kind::Turn, Kind::Scale, Kind::Active}) {
        property.kind = kind;
        if (ToLower(EnumName(kind)) == channel) return property;
    }
    where.Fail(fmt::format("'{}' is not move, turn, scale, active or Component.field", channel));
}

// A flag, a colour, up to four numbers, or one number for all.
Vec4 ReadKeyValue(const Node& node, Kind kind) {
    if (kind == Kind::Active) return Vec4(node.Bool());
    if (node.IsScalar()) {
        // For a field, a scalar that does not parse as a number is taken for a colour.
        const bool isColor = kind == Kind::Field && !ParseNumber<float>(node.Text());
        return isColor ? ReadValue<Color>(node).ToVec4() : Vec4(node.Float());
    }
    if (kind != Kind::Field) return Vec4(ReadValue<Vec3>(node), 0);
    if (node.Items().size() > 4) node.Fail("a key has four numbers at most");
    // Numbers left out keep these defaults, so a field's [0.5, 0.2] becomes (0.5, 0.2, 0, 1).
    Vec4 value(0, 0, 0, 1);
    for (size_t i = 0; i < node.Items().size(); ++i) value[i] = node.Items()[i].Float();
    return value;
}

float ReadTime(const Node::Member& member) {
    return Node::Scalar(member.key, member.value).Float();
}

AnimationTrack Mirrored(AnimationTrack track) {
    const Kind kind = track.property.kind;
    // Mirrors across the plane x = 0: a move of (2, 3, 0) becomes (-2, 3, 0), and a turn flips y
    // and z. Other kinds are copied unchanged.
    const Vec4 flip = kind == Kind::Move ? Vec4(-1, 1, 1, 1) : kind == Kind::Turn ? Vec4(1, -1, -1, 1) : Vec4(1);
    for (AnimationTrack::Key& key : track.keys) key.value *= flip;
    track.property.object.back() = 'L';
    return track;
}

const Registered<AnimationClip> registered;

}  // namespace

Vec4 AnimationTrack::At(float time, bool linear) const {
    // Finds the first key later than the time, so a key counts from its exact moment, and of two
    // keys at one time the later listed wins. The keys must not be empty.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    // A flag cannot be blended, so it holds until the next key.
    if (next == keys.end() || property.kind == Kind::Active) return last.value;
    const float t = InverseLerp(last.time, next->time, time);
    // Between 0 at 0 s and 10 at 2 s, a time of 0.5 s gives t = 0.25 and a linear value of 2.5.
    return Lerp(last.value, next->value, linear ? t : SmoothStep(t));
}

void AnimationClip::Describe(Schema<AnimationClip>& schema) {
    schema.Field("name", &AnimationClip::name).Field("length", &AnimationClip::length);
    schema.Field("loop", &AnimationClip::loop).Field("linear", &AnimationClip::linear);
    schema.Shorthand("keys", &AnimationClip::ReadKeys).Shorthand("events", &AnimationClip::ReadEvents);
    schema.AfterLoad(&AnimationClip::MeasureLength);
}

void AnimationClip::ReadKeys(const Node& keys) {
    for (const auto& [target, values] : keys.Members()) {
        AnimationTrack track{ReadProperty(target, values)};
        if (!values.IsMap()) {
            track.keys.push_back({0, ReadKeyValue(values, track.property.kind)});
        } else {
            for (const Node::Member& key : values.Members()) {
                track.keys.push_back({ReadTime(key), ReadKeyValue(key.value, track.property.kind)});
            }
        }
        // Equal times pass, which allows a sudden jump. An empty map fails, because At and
        // MeasureLength read a key unchecked.
        if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &AnimationTrack::Key::time)) {
            values.Fail("expected keys in order of time");
        }
        // "Hand_* move" describes Hand_R and adds a mirrored track for Hand_L. The copy is made
        // before the original is moved away.
        if (track.property.object.ends_with("_*")) {
            track.property.object.back() = 'R';
            tracks.push_back(Mirrored(track));
        }
        tracks.push_back(std::move(track));
    }
}

void AnimationClip::ReadEvents(const Node& timedMethods) {
    for (const Node::Member& event : timedMethods.Members()) events.push_back({ReadTime(event), event.value.Text()});
}

void AnimationClip::MeasureLength() {
    // A given length wins. Otherwise a last key at 1.5 s and an event at 2 s make it 2 s.
    if (length > 0) return;
    for (const AnimationTrack& track : tracks) length = std::max(length, track.keys.back().time);
    for (const Event& event : events) length = std::max(length, event.time);
}

}  // namespace Engine
