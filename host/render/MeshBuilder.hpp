#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Vec2.hpp"
#include "core/Vec3.hpp"
#include "host/render/Mesh.hpp"

namespace host {

// Builds a mesh of one submesh from grids of vertices: the primitive shapes
// and the terrain are all sheets of quads (flat, revolved about an axis, or
// lifted by heights).
class MeshBuilder {
 public:
  struct Vertex {
    core::Vec3 position;
    core::Vec3 normal;
    core::Vec2 uv;
  };
  using VertexAt = std::function<Vertex(int column, int row)>;

  // Adds `columns` x `rows` vertices (at least 2 of each) and two triangles
  // per cell between them. The front of the sheet is the side that
  // cross(next row - vertex, next column - vertex) points to. A triangle with
  // two vertices at one position (the pole of a revolved shape) is left out.
  void addGrid(int columns, int rows, const VertexAt& vertexAt);

  // The mesh of everything added, with its bounds.
  std::shared_ptr<Mesh> build(std::string name) const;

 private:
  void addTriangle(Mesh::Index a, Mesh::Index b, Mesh::Index c);

  std::vector<core::Vec3> positions_;
  std::vector<core::Vec3> normals_;
  std::vector<core::Vec2> uv_;
  std::vector<Mesh::Index> triangles_;
};

}  // namespace host
