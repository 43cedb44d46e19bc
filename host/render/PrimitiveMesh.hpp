#pragma once

#include <memory>
#include <string_view>

#include "host/render/Mesh.hpp"

namespace host {

// The shapes a scene builder asks for by kind, each centred on the origin:
// a cube of 1 x 1 x 1; a sphere of diameter 1; a capsule and a cylinder of
// height 2 and diameter 1, standing along y; a plane of 10 x 10 on the x-z
// plane facing up (+y); a quad of 1 x 1 on the x-y plane facing back (-z).
enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

std::string_view primitiveName(PrimitiveType type);

// A new mesh of the shape, named after it: positions, unit normals, texture
// coordinates in 0..1, one submesh and its bounds. Front faces: the face
// normal cross(b - a, c - a) of a triangle (a, b, c) points out of the shape,
// the rule Mesh::recalculateNormals follows; in this left-handed frame a
// front face winds clockwise as seen from outside. Smooth shapes share
// normals across a face's vertices; the cube, the caps of the cylinder, the
// plane and the quad have flat faces with their own vertices.
std::shared_ptr<Mesh> makePrimitiveMesh(PrimitiveType type);

}  // namespace host
