#pragma once

#include <cstddef>
#include <cstdint>

#include "meshcombine/SkinnedMeshCombiner.hpp"

namespace Utility::detail {

// Throws std::invalid_argument naming entry `index` unless its mesh can be
// combined safely: a mesh, a material for every submesh, texture coordinates
// and bone weights one per vertex, triangle indices within the vertices and
// blend-shape frames one delta per vertex.
void checkEntry(const SkinnedMeshCombiner::SkinnedMeshData& entry, std::size_t index);

// The vertex offset that follows the vertices of entry `index` placed at
// `offset`; throws std::invalid_argument naming the entry when the combined
// mesh would hold more vertices than 32-bit indices address.
std::uint64_t nextVertexOffset(const SkinnedMeshCombiner::SkinnedMeshData& entry, std::size_t index,
                               std::uint64_t offset);

}  // namespace Utility::detail
