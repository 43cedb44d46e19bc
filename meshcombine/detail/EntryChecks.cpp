/*
 * Vets source meshes so that the combining code can index materials and shift triangle indices
 * without checking again. checkEntry runs the small checks in turn, and the first that fails ends
 * in refuse(), which throws. nextVertexOffset stands apart because its limit depends on the
 * vertices placed before the entry, which the entry alone cannot tell.
 */
#include "meshcombine/detail/EntryChecks.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace Utility::detail {

namespace {

using SkinnedMeshData = SkinnedMeshCombiner::SkinnedMeshData;

[[noreturn]] void refuse(const SkinnedMeshData& entry, std::size_t index, const std::string& problem) {
  std::string text = "skinned mesh entry " + std::to_string(index);
  // The name is added only when there is a mesh, since a missing mesh is itself one of the
  // problems reported.
  if (entry.mesh) text += " (mesh \"" + entry.mesh->name() + "\")";
  throw std::invalid_argument(text + ": " + problem);
}

void checkMaterials(const SkinnedMeshData& entry, std::size_t index) {
  const std::size_t submeshes = entry.mesh->subMeshCount();
  // Spare materials pass, too few do not: with 2 materials for 3 submeshes, slots 0 and 1 exist
  // and submesh 2 is named as the first without one.
  if (entry.materials.size() < submeshes) {
    refuse(entry, index,
           "submesh " + std::to_string(entry.materials.size()) + " has no material slot (" +
               std::to_string(entry.materials.size()) + " materials for " + std::to_string(submeshes) +
               " submeshes)");
  }
  for (std::size_t submesh = 0; submesh < submeshes; ++submesh) {
    if (!entry.materials[submesh]) refuse(entry, index, "submesh " + std::to_string(submesh) + " has no material");
  }
}

// Channels are later joined end to end, so one of the wrong length would misalign the data of the
// meshes after it.
void checkChannel(const SkinnedMeshData& entry, std::size_t index, std::size_t length, const std::string& what) {
  if (length != entry.mesh->vertexCount()) {
    refuse(entry, index,
           std::to_string(length) + " " + what + " for " + std::to_string(entry.mesh->vertexCount()) + " vertices");
  }
}

void checkTriangles(const SkinnedMeshData& entry, std::size_t index) {
  const host::Mesh& mesh = *entry.mesh;
  for (std::size_t submesh = 0; submesh < mesh.subMeshCount(); ++submesh) {
    // A plain maximum (rather than the first index out of range) runs vectorised.
    host::Mesh::Index highest = 0;
    for (const host::Mesh::Index vertex : mesh.triangles(submesh)) highest = std::max(highest, vertex);
    // An empty submesh leaves `highest` at 0, which would be refused in a mesh with no vertices if
    // emptiness were not tested.
    if (!mesh.triangles(submesh).empty() && highest >= mesh.vertexCount()) {
      refuse(entry, index,
             "submesh " + std::to_string(submesh) + " refers to vertex " + std::to_string(highest) + " of " +
                 std::to_string(mesh.vertexCount()));
    }
  }
}

// Covers each frame of a shape, although the merge reads only the last one.
void checkBlendShapes(const SkinnedMeshData& entry, std::size_t index) {
  const host::Mesh& mesh = *entry.mesh;
  for (std::size_t shape = 0; shape < mesh.blendShapeCount(); ++shape) {
    for (std::size_t frame = 0; frame < mesh.blendShapeFrameCount(shape); ++frame) {
      const host::BlendShapeFrame& deltas = mesh.blendShapeFrame(shape, frame);
      const std::string what = "deltas in blend shape \"" + mesh.blendShapeName(shape) + "\"";
      checkChannel(entry, index, deltas.deltaVertices.size(), "vertex " + what);
      checkChannel(entry, index, deltas.deltaNormals.size(), "normal " + what);
      checkChannel(entry, index, deltas.deltaTangents.size(), "tangent " + what);
    }
  }
}

}  // namespace

void checkEntry(const SkinnedMeshData& entry, std::size_t index) {
  // Comes first because the checks below dereference the mesh.
  if (!entry.mesh) refuse(entry, index, "no mesh");
  checkMaterials(entry, index);
  checkChannel(entry, index, entry.mesh->uv().size(), "texture coordinates");
  checkChannel(entry, index, entry.mesh->boneWeights().size(), "bone weights");
  checkTriangles(entry, index);
  checkBlendShapes(entry, index);
}

std::uint64_t nextVertexOffset(const SkinnedMeshData& entry, std::size_t index, std::uint64_t offset) {
  // Indices run from 0 to the largest 32-bit value, so that many plus one vertices fit.
  constexpr std::uint64_t kMostVertices = std::uint64_t{std::numeric_limits<std::uint32_t>::max()} + 1;
  // The sum is 64-bit, so passing the 32-bit limit does not wrap it: 4294967290 + 6 gives
  // 4294967296 and is accepted, while + 7 is refused.
  const std::uint64_t next = offset + entry.mesh->vertexCount();
  if (next > kMostVertices) {
    refuse(entry, index,
           "the combined mesh would hold " + std::to_string(next) + " vertices, more than 32-bit indices address");
  }
  return next;
}

}  // namespace Utility::detail
