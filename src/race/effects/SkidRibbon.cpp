/*
 * Stores a wheel's marks in a ring and turns joined pairs into quads. AddSkidMark returns an index
 * that the caller hands back with the next point to continue the strip; kNone breaks it.
 * UpdateSkidmarksMesh rebuilds the whole mesh from the ring.
 */
#include "race/effects/SkidRibbon.h"

namespace ZurazUdez {
namespace {

// A wheel that moves further at once was put back on the track.
constexpr float kLongestStep = 10;

}  // namespace

int SkidRibbon::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex) {
    if (intensity < 0) return kNone;
    Section section{pos, normal, {}, static_cast<uint8_t>(Clamp01(intensity) * UINT8_MAX), lastIndex};
    if (lastIndex != kNone) {
        Section& last = skidmarks[lastIndex];
        // The caller keeps the same index, so small steps add up until they pass the minimum. It
        // also keeps a zero step from being normalized below.
        if (LengthSquared(pos - last.position) < MIN_SQR_DISTANCE) return lastIndex;
        if (Distance(pos, last.position) > kLongestStep) section.lastIndex = kNone;
        section.tangent = Normalized(Cross(pos - last.position, normal));
        // The first section of a strip has no direction of its own until the second is laid, so it
        // borrows that one's tangent.
        if (last.lastIndex == kNone) last.tangent = section.tangent;
    }
    skidmarks[markIndex] = section;
    // Returns the slot just written while moving on to the next; after 199 comes 0.
    return std::exchange(markIndex, (markIndex + 1) % MAX_MARKS);
}

void SkidRibbon::UpdateSkidmarksMesh(Mesh& mesh, float width) const {
    mesh.Clear();
    for (int i = 0; i < MAX_MARKS; ++i) {
        const Section& section = skidmarks[i];
        // What the oldest was joined to has been replaced.
        if (i == markIndex || section.lastIndex == kNone) continue;
        const Section& last = skidmarks[section.lastIndex];
        // A pair with one visible end is still drawn, which lets a mark fade in and out along its
        // length.
        if (last.intensity == 0 && section.intensity == 0) continue;

        const uint32_t first = mesh.VertexCount();
        for (const Section* end : {&last, &section}) {
            for (float side : {0.f, 1.f}) {
                mesh.positions.push_back(end->position + end->normal * GROUND_OFFSET +
                                         end->tangent * width * (0.5f - side));
                mesh.uvs.emplace_back(side, end == &section);
                mesh.colors.push_back(Color::FromBytes(0, 0, 0, end->intensity));
            }
        }
        // Vertices 0 and 1 are the older end, 2 and 3 the newer. This order walks round the
        // outline; 0, 1, 2, 3 would cross it.
        mesh.AddQuad(first, first + 2, first + 3, first + 1);
    }
    mesh.Changed();
}

}  // namespace ZurazUdez
