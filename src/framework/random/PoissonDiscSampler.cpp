/*
 * Grows a set of points outwards from a random first one. Next picks an active sample, tries
 * candidates in the ring around it and returns the first that Fits accepts; a sample whose tries
 * all fail is retired, and with none left the area counts as full. The grid holds each accepted
 * point under its cell, so Fits looks at a few neighbours instead of at all points.
 */
#include "framework/random/PoissonDiscSampler.h"

#include "engine/math/Random.h"

namespace Framework::inline Sampling {

PoissonDiscSampler::PoissonDiscSampler(float width, float height, float separationRadius)
    : rect{{}, {width, height}},
      radius2(separationRadius * separationRadius),
      cellSize(separationRadius / std::numbers::sqrt2_v<float>) {
    // A sampler with no area or no separation keeps an empty grid, which makes Next return nothing
    // from the first call on.
    if (rect.IsEmpty() || cellSize <= 0) return;
    // The cell's diagonal equals the separation radius. With a width of 10 and a radius of 2,
    // cells are 1.414 wide, 10 / 1.414 is 7.07, and truncating and adding 1 gives 8 columns, the
    // last one partly used.
    cellCount = GridPos(rect.max / cellSize) + 1;
    grid.resize(static_cast<size_t>(cellCount.x) * cellCount.y);
}

std::optional<Vec2> PoissonDiscSampler::Next() {
    if (grid.empty()) return std::nullopt;
    if (!std::exchange(hasBegun, true)) {
        // Keeps the first point off the far edges even if the random value is 1.
        constexpr float kBelowOne = 0.999999f;
        return Add(Vec2{Random().Value(), Random().Value()} * kBelowOne * rect.max);
    }
    while (!activeSamples.empty()) {
        Vec2& around = Random().Pick(activeSamples);
        for (int attempt = 0; attempt < k; ++attempt) {
            const float angle = 2 * kPi * Random().Value();
            // Even by area over the ring from one radius to two.
            const float distance = std::sqrt(Random().Value() * 3 * radius2 + radius2);
            const Vec2 candidate = around + distance * Vec2(std::cos(angle), std::sin(angle));
            // Add may reallocate activeSamples and leave `around` dangling, so nothing may use it
            // after this call.
            if (Fits(candidate)) return Add(candidate);
        }
        // Removal without shifting: the last active sample takes the place of the spent one.
        around = activeSamples.back();
        activeSamples.pop_back();
    }
    return std::nullopt;
}

std::vector<Vec2> PoissonDiscSampler::Samples() {
    std::vector<Vec2> samples;
    while (const auto sample = Next()) samples.push_back(*sample);
    return samples;
}

bool PoissonDiscSampler::Fits(Vec2 candidate) const {
    if (!rect.Contains(candidate) || candidate.x == rect.max.x || candidate.y == rect.max.y) return false;
    const GridPos cell = candidate / cellSize;
    // Two cells each way are enough: a point three columns away is at least two cell widths off,
    // about 1.41 times the radius.
    const GridPos first = glm::max(cell - 2, 0), last = glm::min(cell + 2, cellCount - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const auto& other = grid[y * cellCount.x + x];
            if (other && LengthSquared(*other - candidate) < radius2) return false;
        }
    }
    return true;
}

Vec2 PoissonDiscSampler::Add(Vec2 sample) {
    const GridPos cell = sample / cellSize;
    grid[cell.y * cellCount.x + cell.x] = sample;
    return activeSamples.emplace_back(sample);
}

}  // namespace Framework::inline Sampling
