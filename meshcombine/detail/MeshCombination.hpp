#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "host/render/Material.hpp"
#include "host/render/Mesh.hpp"
#include "meshcombine/SkinnedMeshCombiner.hpp"

namespace Utility::detail {

// The combined mesh, with its normals and bounds recalculated, and the
// material of each of its submeshes.
struct CombinedSkin {
  std::shared_ptr<host::Mesh> mesh;
  std::vector<std::shared_ptr<host::Material>> materials;
};

// Combines the entries (std::nullopt when there are none). Every entry is
// checked before anything is built; see checkEntry.
std::optional<CombinedSkin> combineMeshes(std::span<const SkinnedMeshCombiner::SkinnedMeshData> skinnedMeshes);

}  // namespace Utility::detail
