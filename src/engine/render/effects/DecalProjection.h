// Cuts out the part of a surface that a picture, thrown along +z through the unit cube, falls on.
#pragma once

#include <span>

#include "engine/render/Mesh.h"

namespace Engine {

// Adds it to `decal`, in the cube's space, showing the part `uv` of the picture. `surfaceToCube` has one matrix for
// each of the surface's bones, or just one. Faces turned more than `maxAngle` degrees away stay bare.
void ProjectDecal(Mesh& decal, const Mesh& surface, std::span<const Mat4> surfaceToCube, Rect uv, float maxAngle);

}  // namespace Engine
