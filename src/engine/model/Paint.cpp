/*
 * Colours the vertices of a mesh. A single colour goes on as it is; otherwise a Ruler, measured
 * before any cut, places points from 0 to 1, and the mesh is cut so that a gradient's inner
 * colours and the edges of stripes fall on vertices.
 */
#include "engine/model/Paint.h"

#include "engine/model/MeshEditing.h"

namespace Engine {

namespace {

// Measures a mesh from 0 to 1 in the direction that its paint changes in.
class Ruler {
public:
    Ruler(const Mesh& mesh, Paint::Along along) : along(along), bounds(MeasureMesh(mesh)) {}

    float At(Vec3 point) const {
        if (along == Paint::Along::Around) return Repeat(std::atan2(point.x, point.z) / (2 * kPi), 1);
        return InverseLerp(bounds.min[Axis()], bounds.max[Axis()], point[Axis()]);
    }

    void Cut(Mesh& mesh, float mark) const {
        if (along == Paint::Along::Around) {
            // The plane holds the y axis, so it cuts on both sides: a mark of 0.25 also cuts at
            // 0.75.
            return CutMesh(mesh, {std::cos(mark * 2 * kPi), 0, -std::sin(mark * 2 * kPi)}, 0);
        }
        Vec3 normal;
        normal[Axis()] = 1;
        CutMesh(mesh, normal, Lerp(bounds.min[Axis()], bounds.max[Axis()], mark));
    }

private:
    int Axis() const { return static_cast<int>(along); }

    Paint::Along along;
    Bounds bounds;
};

void PaintGradient(Mesh& mesh, const Ruler& ruler, std::span<const Color> colors) {
    const int spans = static_cast<int>(colors.size()) - 1;
    // Colours blend evenly between vertices, so an inner colour could be lost without vertices at
    // its place.
    for (int i = 1; i < spans; ++i) ruler.Cut(mesh, static_cast<float>(i) / spans);
    for (const Vec3& position : mesh.positions) {
        const float place = ruler.At(position) * spans;
        // The far end belongs to the last span: with three colours, 1 becomes place 2 in span 1,
        // which is fully the third colour.
        const int span = std::min(FloorToInt(place), spans - 1);
        mesh.colors.push_back(Lerp(colors[span], colors[span + 1], place - span));
    }
}

void PaintStripes(Mesh& mesh, const Ruler& ruler, const Paint& paint) {
    // Going around, the last stripe also meets the first, at 0.
    if (paint.along == Paint::Along::Around) ruler.Cut(mesh, 0);
    for (const float edge : paint.stripeEdges) ruler.Cut(mesh, edge);

    Mesh striped;
    const size_t colorCount = paint.colors.size();
    // One slot for each pair of vertex and colour. Triangles of one colour share a vertex, while
    // those of different colours get their own, which keeps the edge crisp.
    std::vector<int> copies(mesh.positions.size() * colorCount, -1);
    for (size_t first = 0; first < mesh.indices.size(); first += 3) {
        const std::span corners(&mesh.indices[first], 3);
        const Vec3 center =
            (mesh.positions[corners[0]] + mesh.positions[corners[1]] + mesh.positions[corners[2]]) / 3.f;
        // After the cuts a triangle lies within one stripe, so its centre can speak for it. With
        // edges 0.25 and 0.5, a centre at 0.3 is in stripe 1.
        const size_t stripe = std::ranges::upper_bound(paint.stripeEdges, ruler.At(center)) - paint.stripeEdges.begin();
        for (const uint32_t corner : corners) {
            int& copy = copies[corner * colorCount + stripe % colorCount];
            if (copy < 0) {
                copy = AddVertex(striped, mesh.positions[corner], mesh.normals[corner]);
                striped.colors.push_back(paint.colors[stripe % colorCount]);
            }
            striped.indices.push_back(copy);
        }
    }
    mesh = std::move(striped);
}

}  // namespace

void Paint::Apply(Mesh& mesh) const {
    if (colors.size() == 1) return mesh.colors.assign(mesh.positions.size(), colors[0]);
    const Ruler ruler(mesh, along);
    if (stripeEdges.empty()) return PaintGradient(mesh, ruler, colors);
    PaintStripes(mesh, ruler, *this);
}

}  // namespace Engine
