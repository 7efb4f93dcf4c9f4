// The land around a road: a grid of heights that meets the road at its barriers, dips under its bridges and takes
// the theme's relief further out. It is fine near the road and ever coarser towards the horizon.
#pragma once

#include "race/track/scenery/RoadMap.h"
#include "race/track/theme/GroundStyle.h"

namespace ZurazUdez {

class SceneryBatch;

class Terrain {
public:
    Terrain(const Road& road, const RoadMap& map, const GroundStyle& style, uint64_t seed);

    // Where something stands, on the grid or on the road's shoulder. It may be under water.
    float HeightAt(Vec3 point) const;
    float HeightAt(Vec3 point, const RoadMap::Surroundings& around) const;
    // Without the shoulder.
    float GridHeight(Vec3 point) const;
    // Degrees from level.
    float SlopeAt(Vec3 point) const;

    // Makes a level place for a landmark.
    void Flatten(Vec3 center, float radius);
    // Darkens the ground where something stands on it.
    void Shade(Vec3 center, float radius);

    void AddLand(SceneryBatch& batch) const;
    void AddShoulders(SceneryBatch& batch) const;
    void AddWater(SceneryBatch& batch) const;

private:
    struct Vertex {
        Vec3 position;
        float gap = 0;
        float light = 1;
    };
    // A cell by its first corner, and the shares of the way across it.
    struct Cell {
        int column, row;
        float u, v;
    };

    float NaturalHeight(Vec3 point, const RoadMap::Surroundings& around) const;
    void SinkBelowRoad();
    Cell CellAt(Vec3 point) const;
    Vertex& At(int column, int row) { return vertices[row * columns.size() + column]; }
    const Vertex& At(int column, int row) const { return vertices[row * columns.size() + column]; }
    Vec3 NormalAt(Vec3 point) const;
    Color LandColor(Vec3 point, Vec3 normal) const;
    template <class Wanted, class AddVertex>
    void AddCells(SceneryBatch& batch, const Coat& coat, Wanted wanted, AddVertex addVertex) const;

    const Road& road;
    const RoadMap& map;
    const GroundStyle& style;
    uint64_t seed;
    std::vector<RoadStation> fords;  // the middle of each bridge
    std::vector<float> columns, rows;
    std::vector<Vertex> vertices;
};

}  // namespace ZurazUdez
