#pragma once

#include <memory>

#include "host/render/Mesh.hpp"

namespace host {

class Terrain;

// The surface of `terrain` as a mesh in the terrain object's own space (the
// corner at the origin, heights above it): `columns` vertices along x and
// `rows` along z (at least 2 of each), spread evenly over its rectangle, with
// texture coordinates running 0..1 across it and normals from the surface's
// slope, facing up. Give the counts the terrain's heights were set with and
// each vertex lands on a height sample. As the terrain ignores its object's
// rotation and scale, its object should have none for the mesh to match.
// Throws std::invalid_argument for counts below 2 or a terrain without heights.
std::shared_ptr<Mesh> makeTerrainMesh(const Terrain& terrain, int columns, int rows);

}  // namespace host
