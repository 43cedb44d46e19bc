/*
 * Collects grids of vertices into shared arrays, joins neighbouring vertices into triangles and
 * copies the result into a mesh. Several grids can be added before build, which leaves the
 * builder's contents intact.
 */
#include "host/render/MeshBuilder.hpp"

#include <stdexcept>

namespace host {

void MeshBuilder::addGrid(int columns, int rows, const VertexAt& vertexAt) {
  if (columns < 2 || rows < 2) throw std::invalid_argument("mesh grid: at least 2 by 2 vertices are needed");
  // Indices count from the start of the whole mesh: after a 2 by 2 grid, the next grid's first
  // vertex is 4.
  const auto first = static_cast<Mesh::Index>(positions_.size());
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Vertex vertex = vertexAt(column, row);
      positions_.push_back(vertex.position);
      normals_.push_back(vertex.normal);
      uv_.push_back(vertex.uv);
    }
  }
  const auto index = [&](int column, int row) {
    return first + static_cast<Mesh::Index>(row * columns + column);
  };
  // Both triangles of a cell wind the same way, so they face the same side.
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      addTriangle(index(column, row), index(column, row + 1), index(column + 1, row));
      addTriangle(index(column + 1, row), index(column, row + 1), index(column + 1, row + 1));
    }
  }
}

// Compares positions, not indices, since a pole is several vertices at one point. The vertices
// themselves stay, keeping the grid's index arithmetic valid.
void MeshBuilder::addTriangle(Mesh::Index a, Mesh::Index b, Mesh::Index c) {
  if (positions_[a] == positions_[b] || positions_[b] == positions_[c] || positions_[c] == positions_[a])
    return;
  triangles_.insert(triangles_.end(), {a, b, c});
}

std::shared_ptr<Mesh> MeshBuilder::build(std::string name) const {
  auto mesh = std::make_shared<Mesh>(std::move(name));
  mesh->setVertices(positions_);
  mesh->setNormals(normals_);
  mesh->setUV(uv_);
  mesh->setSubMeshCount(1);
  mesh->setTriangles(triangles_, 0);
  mesh->recalculateBounds();
  return mesh;
}

}  // namespace host
