// The shapes that models are made of, as meshes with positions and normals only.
// Those with an axis stand along y, and all but the ones given by points are centred on the origin.
#pragma once

#include "engine/model/Contour.h"
#include "engine/render/Mesh.h"

namespace Engine::Shapes {

// How much of the way round the y axis a turned shape goes, in degrees, evenly to both sides of +z.
using Sweep = float;

// `slice` keeps the band between two heights, 0 being the bottom and 1 the top.
Mesh Ball(Vec3 size, Vec2 slice, Sweep sweep, const Fineness& fineness);
Mesh Box(Vec3 size, float rounding, const Fineness& fineness);
// A top radius of 0 gives a cone.
Mesh Cylinder(float bottomRadius, float topRadius, float height, float rounding, Sweep sweep, const Fineness& fineness);
Mesh Capsule(float radius, float height, const Fineness& fineness);
Mesh Torus(float radius, float tubeRadius, Sweep sweep, const Fineness& fineness);
// The profile's points are radius and height, from the bottom outward, up, and in again.
Mesh Lathe(const Contour& profile, Sweep sweep, const Fineness& fineness);

enum class TubeEnds { Round, Flat, Open };
// The path's points are x, y, z and radius.
Mesh Tube(const Contour& path, TubeEnds ends, const Fineness& fineness);

// A body along z through sections of z, width, height and the y of their centre, from back to front.
// `squareness` takes the sections from ellipses (0) to rectangles (1), and `rounding` softens both ends.
Mesh Hull(const Contour& sections, float squareness, float rounding, const Fineness& fineness);

// The outline given a thickness along z.
Mesh Extrusion(const Outline& outline, float depth, float rounding, const Fineness& fineness);
// The outline with no thickness, facing +z.
Mesh Sheet(const Outline& outline, const Fineness& fineness);

}  // namespace Engine::Shapes
