/*
 * Gathers vertices, indices and batches for flat drawing. Add and AddPolygon first call Extend,
 * which opens or lengthens a batch and appends the corners, and then push exactly as many indices
 * as they announced to it.
 */
#include "engine/render/DrawList.h"

namespace Engine {

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    coversTarget = false;
}

void DrawList::Add(const DrawStyle& style, std::span<const DrawVertex> corners, std::span<const uint32_t> triangles) {
    const uint32_t first = Extend(style, corners, triangles.size());
    for (uint32_t index : triangles) indices.push_back(first + index);
}

void DrawList::AddPolygon(const DrawStyle& style, std::span<const DrawVertex> corners) {
    // Also keeps the unsigned size() - 2 below from wrapping round.
    if (corners.size() < 3) return;
    const uint32_t first = Extend(style, corners, (corners.size() - 2) * 3);
    // A fan around the first corner: four corners from vertex 8 give 8, 9, 10 and 8, 10, 11.
    for (uint32_t i = 2; i < corners.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
}

void DrawList::AddRect(const DrawStyle& style, Rect area, Color color, Rect uv) {
    const glm::u8vec4 bytes = color.ToBytes();
    // uv.min goes to the top left corner, so v grows downwards while y grows upwards.
    const DrawVertex corners[] = {{{area.min.x, area.max.y}, uv.min, bytes},
                                  {area.max, {uv.max.x, uv.min.y}, bytes},
                                  {{area.max.x, area.min.y}, uv.max, bytes},
                                  {area.min, {uv.min.x, uv.max.y}, bytes}};
    AddPolygon(style, corners);
}

uint32_t DrawList::Extend(const DrawStyle& style, std::span<const DrawVertex> corners, size_t indexCount) {
    if (batches.empty() || batches.back().style != style) {
        // The batch starts at the present end of the indices, so callers must push theirs
        // afterwards.
        batches.push_back({style, static_cast<uint32_t>(indices.size())});
    }
    batches.back().indexCount += indexCount;
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    return static_cast<uint32_t>(vertices.size() - corners.size());
}

}  // namespace Engine
