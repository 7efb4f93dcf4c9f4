// Steps that reshape a mesh on its way from a shape to a part of a model.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/model/Contour.h"
#include "engine/render/Mesh.h"

namespace Engine {

int AddVertex(Mesh& mesh, Vec3 position, Vec3 normal);
// Faces the way its normals point; a triangle with no area is left out.
void AddOutwardTriangle(Mesh& mesh, int a, int b, int c);

Bounds MeasureMesh(const Mesh& mesh);
// Splits the triangles that cross the plane where Dot(normal, position) is `distance`.
void CutMesh(Mesh& mesh, Vec3 normal, float distance);
// Moves every vertex; the normals follow.
void WarpMesh(Mesh& mesh, const std::function<Vec3(Vec3)>& warp);
// These two take a mesh that has its colours.
void FacetMesh(Mesh& mesh);
void AddBackFaces(Mesh& mesh);

struct SurfacePoint {
    Vec3 position, normal;
};
// Where a ray leaves the mesh for the last time.
std::optional<SurfacePoint> OutermostHit(const Mesh& mesh, const Ray& ray);

// The pieces of `surface` that face +z and lie under the convex, anticlockwise figures, down to `reach` behind z = 0.
Mesh ProjectOnto(const Mesh& surface, std::span<const Polygon> figures, float reach);

}  // namespace Engine
