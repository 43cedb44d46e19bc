/*
 * Keeps a mesh's submeshes and blend shapes consistent and derives normals and bounds from its
 * vertices. Reads and writes by index go through shared range checks that throw with the mesh's
 * name. Vertices can be replaced at any time without touching the other channels, so normals and
 * bounds stay as they were until they are recalculated or set.
 */
#include "host/render/Mesh.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace host {

namespace {

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

Mesh::Mesh(std::string name) : name_(std::move(name)) {}

// A new mesh has no submeshes, so even submesh 0 is refused until setSubMeshCount has made room
// for it.
void Mesh::checkSubmesh(std::size_t submesh) const {
  if (submesh >= submeshes_.size()) {
    throw std::out_of_range("mesh " + quoted(name_) + ": no submesh " + std::to_string(submesh) + " of " +
                            std::to_string(submeshes_.size()));
  }
}

const std::vector<Mesh::Index>& Mesh::triangles(std::size_t submesh) const {
  checkSubmesh(submesh);
  return submeshes_[submesh];
}

// Only the length is checked here: 7 indices are refused, 6 make two triangles, and an empty list
// clears the submesh. The index values are not compared with the vertex count until
// recalculateNormals reads them.
void Mesh::setTriangles(std::vector<Index> triangles, std::size_t submesh) {
  checkSubmesh(submesh);
  if (triangles.size() % 3 != 0) {
    throw std::invalid_argument("mesh " + quoted(name_) + ": submesh " + std::to_string(submesh) + " gets " +
                                std::to_string(triangles.size()) + " indices, not whole triangles");
  }
  submeshes_[submesh] = std::move(triangles);
}

const Mesh::BlendShape& Mesh::shapeAt(std::size_t shape) const {
  if (shape >= blendShapes_.size()) {
    throw std::out_of_range("mesh " + quoted(name_) + ": no blend shape " + std::to_string(shape) + " of " +
                            std::to_string(blendShapes_.size()));
  }
  return blendShapes_[shape];
}

const std::string& Mesh::blendShapeName(std::size_t shape) const { return shapeAt(shape).name; }

// A linear search for the exact name. Names are unique because addBlendShapeFrame, which creates
// the shapes, adds to an existing shape when it finds the name.
std::optional<std::size_t> Mesh::blendShapeIndex(std::string_view name) const {
  const auto found = std::find_if(blendShapes_.begin(), blendShapes_.end(),
                                  [&](const BlendShape& shape) { return shape.name == name; });
  if (found == blendShapes_.end()) return std::nullopt;
  return static_cast<std::size_t>(found - blendShapes_.begin());
}

std::size_t Mesh::blendShapeFrameCount(std::size_t shape) const { return shapeAt(shape).frames.size(); }

const BlendShapeFrame& Mesh::blendShapeFrame(std::size_t shape, std::size_t frame) const {
  const BlendShape& found = shapeAt(shape);
  if (frame >= found.frames.size()) {
    throw std::out_of_range("mesh " + quoted(name_) + ": blend shape " + quoted(found.name) + " has no frame " +
                            std::to_string(frame) + " of " + std::to_string(found.frames.size()));
  }
  return found.frames[frame];
}

// Returns deltas that number exactly one per vertex. An empty optional list becomes zeros; an
// empty required list passes only when the mesh has no vertices.
VertexDeltas Mesh::checkedDeltas(VertexDeltas deltas, bool optional, std::string_view what,
                                 std::string_view shape) const {
  if (optional && deltas.empty()) return VertexDeltas::zeros(vertexCount());
  if (deltas.size() != vertexCount()) {
    throw std::invalid_argument("mesh " + quoted(name_) + ": blend shape " + quoted(shape) + " gets " +
                                std::to_string(deltas.size()) + " " + std::string(what) + " for " +
                                std::to_string(vertexCount()) + " vertices");
  }
  return deltas;
}

void Mesh::addBlendShapeFrame(std::string_view name, float weight, VertexDeltas deltaVertices,
                              VertexDeltas deltaNormals, VertexDeltas deltaTangents) {
  // The deltas are checked before the shape list is touched, so a list of the wrong length does
  // not leave behind a new shape without frames.
  BlendShapeFrame frame{weight, checkedDeltas(std::move(deltaVertices), false, "vertex deltas", name),
                        checkedDeltas(std::move(deltaNormals), true, "normal deltas", name),
                        checkedDeltas(std::move(deltaTangents), true, "tangent deltas", name)};
  const std::optional<std::size_t> index = blendShapeIndex(name);
  // Each shape gets its first frame in the same call that creates it, so back() has a frame to
  // read. After a frame of weight 50, a frame of 100 is accepted, but a second 100 or a 75 is
  // refused.
  if (!index) {
    blendShapes_.push_back({std::string(name), {}});
  } else if (weight <= blendShapes_[*index].frames.back().weight) {
    throw std::invalid_argument("mesh " + quoted(name_) + ": blend shape " + quoted(name) + " frame weight " +
                                std::to_string(weight) + " does not exceed the last frame's " +
                                std::to_string(blendShapes_[*index].frames.back().weight));
  }
  // Without a found index the frame goes to the shape just appended, which is the last one.
  blendShapes_[index.value_or(blendShapes_.size() - 1)].frames.push_back(std::move(frame));
}

void Mesh::recalculateNormals() {
  std::vector<core::Vec3> sums(vertexCount(), core::Vec3::zero());
  for (std::size_t submesh = 0; submesh < submeshes_.size(); ++submesh) {
    const std::vector<Index>& indices = submeshes_[submesh];
    // Writing the bound as i + 2 < size keeps an empty list out of the loop; size - 2 would wrap
    // around, being unsigned.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Index a = indices[i], b = indices[i + 1], c = indices[i + 2];
      // Checking the largest of the three covers them all before any vertex is read. It must
      // happen here because the vertices may have been replaced since the indices were set.
      if (std::max({a, b, c}) >= vertexCount()) {
        throw std::out_of_range("mesh " + quoted(name_) + ": submesh " + std::to_string(submesh) +
                                " refers to vertex " + std::to_string(std::max({a, b, c})) + " of " +
                                std::to_string(vertexCount()));
      }
      // The cross product's length is twice the triangle's area: summing it
      // unnormalised weights each face by its area.
      const core::Vec3 face = core::Vec3::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      sums[a] += face;
      sums[b] += face;
      sums[c] += face;
    }
  }
  for (core::Vec3& sum : sums) sum = sum.normalized();
  // Stored only once every submesh has passed, so a throw leaves the old normals in place.
  normals_ = std::move(sums);
}

void Mesh::recalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = {};
    return;
  }
  // Starting from a real vertex rather than zero keeps the origin out of the box: x values 2 to 5
  // give 2 to 5, not 0 to 5.
  core::Vec3 low = vertices_.front();
  core::Vec3 high = vertices_.front();
  for (const core::Vec3& vertex : vertices_) {
    low = core::Vec3::min(low, vertex);
    high = core::Vec3::max(high, vertex);
  }
  bounds_ = Bounds::fromMinMax(low, high);
}

}  // namespace host
