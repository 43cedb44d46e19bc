#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Vec2.hpp"
#include "core/Vec3.hpp"
#include "host/render/BlendShapeFrame.hpp"
#include "host/render/BoneWeight.hpp"
#include "host/render/Bounds.hpp"
#include "host/render/Matrix4x4.hpp"
#include "host/render/VertexDeltas.hpp"

namespace host {

// Triangle geometry that renderers draw: per-vertex channels, submeshes of
// triangle indices (one per material slot), bind poses and blend shapes.
// Renderers share a mesh through a std::shared_ptr.
//
// The channel setters store what they are given; normals, texture
// coordinates and bone weights are meant to be empty or one per vertex.
// Operations that read across channels (recalculateNormals, and tools that
// combine meshes) check what they rely on and throw naming what is wrong.
class Mesh {
 public:
  using Index = std::uint32_t;

  explicit Mesh(std::string name = {});

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Per-vertex channels.
  std::size_t vertexCount() const { return vertices_.size(); }
  const std::vector<core::Vec3>& vertices() const { return vertices_; }
  void setVertices(std::vector<core::Vec3> vertices) { vertices_ = std::move(vertices); }
  const std::vector<core::Vec3>& normals() const { return normals_; }
  void setNormals(std::vector<core::Vec3> normals) { normals_ = std::move(normals); }
  // First-channel texture coordinates.
  const std::vector<core::Vec2>& uv() const { return uv_; }
  void setUV(std::vector<core::Vec2> uv) { uv_ = std::move(uv); }
  const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
  void setBoneWeights(std::vector<BoneWeight> weights) { boneWeights_ = std::move(weights); }

  // One inverse bind matrix per bone of the skeleton the mesh is skinned to.
  const std::vector<Matrix4x4>& bindposes() const { return bindposes_; }
  void setBindposes(std::vector<Matrix4x4> bindposes) { bindposes_ = std::move(bindposes); }

  // Submeshes: lists of triangle indices, three per triangle. A new mesh has none.
  std::size_t subMeshCount() const { return submeshes_.size(); }
  // Adds empty submeshes or drops the last ones.
  void setSubMeshCount(std::size_t count) { submeshes_.resize(count); }
  // Throw std::out_of_range for a submesh past the count; setTriangles throws
  // std::invalid_argument for a list that is not whole triangles.
  const std::vector<Index>& triangles(std::size_t submesh) const;
  void setTriangles(std::vector<Index> triangles, std::size_t submesh);

  // Blend shapes, each a name and frames of rising weight.
  std::size_t blendShapeCount() const { return blendShapes_.size(); }
  const std::string& blendShapeName(std::size_t shape) const;
  std::optional<std::size_t> blendShapeIndex(std::string_view name) const;
  std::size_t blendShapeFrameCount(std::size_t shape) const;
  const BlendShapeFrame& blendShapeFrame(std::size_t shape, std::size_t frame) const;
  // Adds a frame to the shape of that name, creating the shape when it is new.
  // Vertex deltas must be one per vertex; normal and tangent deltas one per
  // vertex or none (read as zeros). The weight must exceed the shape's last
  // frame's. Throws std::invalid_argument naming the mesh and shape otherwise.
  void addBlendShapeFrame(std::string_view name, float weight, VertexDeltas deltaVertices,
                          VertexDeltas deltaNormals = {}, VertexDeltas deltaTangents = {});
  void clearBlendShapes() { blendShapes_.clear(); }

  // Each vertex's normal becomes the normalised sum of the face normals of
  // the triangles that use it, weighted by their areas (a vertex no triangle
  // uses gets a zero normal). Throws std::out_of_range naming the submesh when
  // an index is past the vertices.
  void recalculateNormals();
  // The smallest box around the vertices (a zero box when there are none).
  void recalculateBounds();
  const Bounds& bounds() const { return bounds_; }

 private:
  struct BlendShape {
    std::string name;
    std::vector<BlendShapeFrame> frames;
  };

  void checkSubmesh(std::size_t submesh) const;
  const BlendShape& shapeAt(std::size_t shape) const;
  VertexDeltas checkedDeltas(VertexDeltas deltas, bool optional, std::string_view what,
                             std::string_view shape) const;

  std::string name_;
  std::vector<core::Vec3> vertices_;
  std::vector<core::Vec3> normals_;
  std::vector<core::Vec2> uv_;
  std::vector<BoneWeight> boneWeights_;
  std::vector<Matrix4x4> bindposes_;
  std::vector<std::vector<Index>> submeshes_;
  std::vector<BlendShape> blendShapes_;
  Bounds bounds_;
};

}  // namespace host
