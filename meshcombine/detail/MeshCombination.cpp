#include "meshcombine/detail/MeshCombination.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

#include "meshcombine/detail/EntryChecks.hpp"

namespace Utility::detail {

namespace {

using SkinnedMeshData = SkinnedMeshCombiner::SkinnedMeshData;
using BlendWeightData = SkinnedMeshCombiner::BlendWeightData;

// One submesh of one entry, drawn with its group's material.
struct Part {
  std::size_t entry;
  std::size_t submesh;
};

struct MaterialGroup {
  std::shared_ptr<host::Material> material;
  std::vector<Part> parts;
};

struct Placement {
  std::uint64_t offset;
  bool placed = false;  // its vertices are in the combined lists
};

// The last frame of a source blend shape, and where its mesh's vertices begin.
struct ShapeSource {
  std::uint64_t offset;
  const host::BlendShapeFrame* frame;
};

// The working state of one combine, in the order of its steps: grouping by
// material, geometry, the new mesh's channels, then blend shapes.
class MeshCombination {
 public:
  explicit MeshCombination(std::span<const SkinnedMeshData> entries) : entries_(entries) {}

  CombinedSkin run() {
    groupByMaterial();
    placeGeometry();
    writeChannels();
    mergeBlendShapes();
    // Only the first mesh's bind poses reach the result: all share one skeleton.
    mesh_->setBindposes(entries_.front().mesh->bindposes());
    mesh_->recalculateNormals();
    mesh_->recalculateBounds();
    return {std::move(mesh_), std::move(materials_)};
  }

 private:
  // Groups keep the order in which their materials were first met; materials
  // are the same when they are the same object.
  void groupByMaterial() {
    std::unordered_map<const host::Material*, std::size_t> groupOf;
    for (std::size_t entry = 0; entry < entries_.size(); ++entry) {
      const SkinnedMeshData& data = entries_[entry];
      for (std::size_t submesh = 0; submesh < data.mesh->subMeshCount(); ++submesh) {
        const std::shared_ptr<host::Material>& material = data.materials[submesh];
        const auto [found, isNew] = groupOf.try_emplace(material.get(), groups_.size());
        if (isNew) groups_.push_back({material, {}});
        groups_[found->second].parts.push_back({entry, submesh});
      }
    }
  }

  // Each mesh's vertices are appended once, when a group first refers to it,
  // however many submeshes or entries refer to it.
  void placeGeometry() {
    assignOffsets();
    for (std::size_t group = 0; group < groups_.size(); ++group) {
      materials_.push_back(groups_[group].material);
      for (const Part& part : groups_[group].parts) {
        const host::Mesh& mesh = *entries_[part.entry].mesh;
        appendShifted(triangles_[group], mesh.triangles(part.submesh), place(mesh));
      }
    }
  }

  // Gives each mesh, in the order the groups first refer to it, the number of
  // combined vertices before its own (refusing more than 32-bit indices
  // address before anything is allocated), and sizes the lists.
  void assignOffsets() {
    triangles_.resize(groups_.size());
    for (std::size_t group = 0; group < groups_.size(); ++group) {
      std::size_t indices = 0;
      for (const Part& part : groups_[group].parts) {
        const host::Mesh& mesh = *entries_[part.entry].mesh;
        if (placements_.try_emplace(&mesh, Placement{vertexCount_}).second) {
          vertexCount_ = nextVertexOffset(entries_[part.entry], part.entry, vertexCount_);
        }
        indices += mesh.triangles(part.submesh).size();
      }
      triangles_[group].reserve(indices);
    }
    positions_.reserve(vertexCount_);
    uv_.reserve(vertexCount_);
    boneWeights_.reserve(vertexCount_);
  }

  // In range: the entry's indices are below its vertex count, and its offset
  // plus that count fits 32-bit indices.
  static void appendShifted(std::vector<host::Mesh::Index>& target, const std::vector<host::Mesh::Index>& indices,
                            std::uint64_t offset) {
    const std::size_t start = target.size();
    target.resize(start + indices.size());
    const auto shift = static_cast<host::Mesh::Index>(offset);
    std::transform(indices.begin(), indices.end(), target.begin() + static_cast<std::ptrdiff_t>(start),
                   [shift](host::Mesh::Index index) { return index + shift; });
  }

  // The mesh's vertex offset, appending its vertices and noting its blend
  // shapes on the first call. Offsets are assigned in the order of these first
  // calls, so the appended vertices land at their offsets.
  std::uint64_t place(const host::Mesh& mesh) {
    Placement& placement = placements_.at(&mesh);
    if (placement.placed) return placement.offset;
    placement.placed = true;
    positions_.insert(positions_.end(), mesh.vertices().begin(), mesh.vertices().end());
    uv_.insert(uv_.end(), mesh.uv().begin(), mesh.uv().end());
    boneWeights_.insert(boneWeights_.end(), mesh.boneWeights().begin(), mesh.boneWeights().end());
    for (std::size_t shape = 0; shape < mesh.blendShapeCount(); ++shape) {
      const std::size_t lastFrame = mesh.blendShapeFrameCount(shape) - 1;
      shapeSources_[nameIndex(mesh.blendShapeName(shape))].push_back(
          {placement.offset, &mesh.blendShapeFrame(shape, lastFrame)});
    }
    return placement.offset;
  }

  // The shape name's place in first-met order, adding it when new.
  std::size_t nameIndex(const std::string& name) {
    const auto [found, isNew] = nameIndices_.try_emplace(name, shapeNames_.size());
    if (isNew) {
      shapeNames_.push_back(name);
      shapeSources_.emplace_back();
    }
    return found->second;
  }

  void writeChannels() {
    mesh_->setVertices(std::move(positions_));
    mesh_->setUV(std::move(uv_));
    mesh_->setBoneWeights(std::move(boneWeights_));
    mesh_->setSubMeshCount(triangles_.size());
    for (std::size_t group = 0; group < triangles_.size(); ++group) {
      mesh_->setTriangles(std::move(triangles_[group]), group);
    }
  }

  // Every merged shape has a frame of zeros at weight 0 and, at weight 1, the
  // last frame of each source shape of that name over its mesh's vertices,
  // zeros over the meshes without one.
  void mergeBlendShapes() {
    for (std::size_t name = 0; name < shapeNames_.size(); ++name) {
      BlendWeightData rest{zeros(), zeros(), zeros()};
      BlendWeightData full = fullFrame(shapeSources_[name]);
      mesh_->addBlendShapeFrame(shapeNames_[name], 0.f, std::move(rest.deltaVerts), std::move(rest.deltaNormals),
                                std::move(rest.deltaTangents));
      mesh_->addBlendShapeFrame(shapeNames_[name], 1.f, std::move(full.deltaVerts), std::move(full.deltaNormals),
                                std::move(full.deltaTangents));
    }
  }

  host::VertexDeltas zeros() const { return host::VertexDeltas::zeros(vertexCount_); }

  // Sources come in the order their meshes were placed, so each one's
  // vertices follow the zeros since the previous one.
  BlendWeightData fullFrame(const std::vector<ShapeSource>& sources) const {
    BlendWeightData frame;
    for (const ShapeSource& source : sources) {
      const std::size_t gap = source.offset - frame.deltaVerts.size();
      appendAfterZeros(frame.deltaVerts, gap, source.frame->deltaVertices);
      appendAfterZeros(frame.deltaNormals, gap, source.frame->deltaNormals);
      appendAfterZeros(frame.deltaTangents, gap, source.frame->deltaTangents);
    }
    const std::size_t rest = vertexCount_ - frame.deltaVerts.size();
    frame.deltaVerts.appendZeros(rest);
    frame.deltaNormals.appendZeros(rest);
    frame.deltaTangents.appendZeros(rest);
    return frame;
  }

  static void appendAfterZeros(host::VertexDeltas& target, std::size_t zeros, const host::VertexDeltas& deltas) {
    target.appendZeros(zeros);
    target.append(deltas);
  }

  std::span<const SkinnedMeshData> entries_;
  std::vector<MaterialGroup> groups_;
  std::unordered_map<const host::Mesh*, Placement> placements_;
  std::uint64_t vertexCount_ = 0;
  std::vector<core::Vec3> positions_;
  std::vector<core::Vec2> uv_;
  std::vector<host::BoneWeight> boneWeights_;
  std::vector<std::vector<host::Mesh::Index>> triangles_;
  std::vector<std::string> shapeNames_;
  std::unordered_map<std::string, std::size_t> nameIndices_;
  std::vector<std::vector<ShapeSource>> shapeSources_;
  std::vector<std::shared_ptr<host::Material>> materials_;
  std::shared_ptr<host::Mesh> mesh_ = std::make_shared<host::Mesh>();
};

}  // namespace

std::optional<CombinedSkin> combineMeshes(std::span<const SkinnedMeshData> skinnedMeshes) {
  if (skinnedMeshes.empty()) return std::nullopt;
  for (std::size_t entry = 0; entry < skinnedMeshes.size(); ++entry) checkEntry(skinnedMeshes[entry], entry);
  return MeshCombination(skinnedMeshes).run();
}

}  // namespace Utility::detail
