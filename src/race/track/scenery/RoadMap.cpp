/*
 * Samples the lap into evenly spaced posts once, then answers each query by a pass over all of
 * them. The nearest post gives the gap, place and side, while the road height blends every post.
 */
#include "race/track/scenery/RoadMap.h"

namespace ZurazUdez {

namespace {
constexpr float kPostSpacing = 10;
}

RoadMap::RoadMap(const Road& road) : insideSide(road.InsideSide()) {
    // A lap of 1234 gives 123 posts, about 10.03 apart. The last stands one step before the start,
    // so none is doubled. At needs at least one post.
    const int count = RoundToInt(road.Length() / kPostSpacing);
    for (int i = 0; i < count; ++i) {
        const float distance = road.Length() * i / count;
        const RoadStation station = road.At(distance);
        posts.push_back(
            {station.center, station.rotation * kRight, station.barrier, distance, road.IsBridge(distance)});
        extent.Include(station.center);
    }
}

RoadMap::Surroundings RoadMap::At(Vec3 point) const {
    const Post* nearest = &posts.front();
    float least = kInfinity, leastOnLand = kInfinity, heights = 0, weights = 0;
    const auto footHeight = [&](const Post& post) {
        const float across = Dot(Flattened(point - post.center), post.right);
        // With the middle at 10, a right vector rising 0.1 and the barrier at 16, a point far to
        // the right gets 11.6.
        return post.center.y + post.right.y * std::clamp(across, -post.barrier, post.barrier);
    };
    for (const Post& post : posts) {
        const float squared = LengthSquared(Flattened(point - post.center));
        if (squared < least) {
            least = squared;
            nearest = &post;
        }
        if (!post.bridge) leastOnLand = std::min(leastOnLand, squared);
        // The weight falls with the sixth power of distance, so a post twice as far counts about a
        // sixty-fourth. The 1 avoids a division by zero on a post.
        const float nearness = kPostSpacing * kPostSpacing / (squared + 1), weight = nearness * nearness * nearness;
        heights += footHeight(post) * weight;
        weights += weight;
    }
    return {.gap = std::sqrt(least) - nearest->barrier,
            .landGap = std::sqrt(leastOnLand) - nearest->barrier,
            .distance = nearest->distance,
            .barrierHeight = footHeight(*nearest),
            .roadHeight = heights / weights,
            .inside = Dot(Flattened(point - nearest->center), nearest->right) * insideSide > 0};
}

}  // namespace ZurazUdez
