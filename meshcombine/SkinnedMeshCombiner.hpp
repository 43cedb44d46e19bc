#pragma once

#include <memory>
#include <vector>

#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "host/render/Material.hpp"
#include "host/render/Mesh.hpp"
#include "host/render/SkinnedMeshRenderer.hpp"
#include "host/render/VertexDeltas.hpp"

namespace Utility {

// Merges skinned meshes deformed by one skeleton (body, clothes, hair) into
// one mesh drawn by a single skinned renderer: vertices, texture coordinates
// and bone weights concatenated, one submesh per distinct material, blend
// shapes merged by name. The meshes must share the bones, their order and
// their bind poses: weights are copied without re-indexing and only the first
// mesh's bind poses reach the result.
//
// Stateless; both operations are static. The source meshes, their renderers
// and the bones are never changed; the result is a new mesh.
class SkinnedMeshCombiner : public host::Component {
 public:
  // One source mesh and the material of each of its submeshes (entry i for submesh i).
  struct SkinnedMeshData {
    SkinnedMeshData(std::shared_ptr<host::Mesh> mesh, std::vector<std::shared_ptr<host::Material>> materials);
    SkinnedMeshData(std::shared_ptr<host::Mesh> mesh, std::shared_ptr<host::Material> material);

    std::shared_ptr<host::Mesh> mesh;
    std::vector<std::shared_ptr<host::Material>> materials;
  };

  // The per-vertex deltas of one blend-shape frame while it is assembled.
  struct BlendWeightData {
    host::VertexDeltas deltaVerts;
    host::VertexDeltas deltaNormals;
    host::VertexDeltas deltaTangents;
  };

  // Creates an object under `baseBone`'s parent, at zero with no rotation,
  // with a skinned renderer filled by the combine below, and returns the
  // renderer (empty when `skinnedMeshes` is).
  static host::SkinnedMeshRenderer& Combine(host::GameObject& baseBone,
                                            const std::vector<host::Ref<host::GameObject>>& bones,
                                            const std::vector<SkinnedMeshData>& skinnedMeshes);
  // Gives the renderer the combined mesh, `bones`, `baseBone` as its root bone
  // and one shared material per submesh; an empty `skinnedMeshes` leaves it
  // as it was. Unsafe input (no mesh, a submesh without a material, indices
  // past the vertices, channels that do not match the vertices, more vertices
  // than 32-bit indices address) throws std::invalid_argument naming the
  // entry, and changes nothing.
  static void Combine(host::SkinnedMeshRenderer& skinnedMeshRenderer, host::GameObject& baseBone,
                      const std::vector<host::Ref<host::GameObject>>& bones,
                      const std::vector<SkinnedMeshData>& skinnedMeshes);
};

}  // namespace Utility
