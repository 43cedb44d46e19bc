/*
 * Offers one combine that creates its own renderer object and one that refills an existing
 * renderer. Both hand the entries to detail::combineMeshes, which checks them and builds the mesh,
 * and then use fill() to put the result on the renderer. The scene is not touched until
 * combineMeshes has returned, so an exception from it leaves the scene as it was.
 */
#include "meshcombine/SkinnedMeshCombiner.hpp"

#include <optional>
#include <utility>

#include "host/core/World.hpp"
#include "meshcombine/detail/MeshCombination.hpp"

namespace Utility {

namespace {

constexpr const char* kCombinedObjectName = "Combined Skinned Mesh";

// Takes `combined` by value so that its mesh and material list can be moved out. Bones go in the
// caller's order, because the copied weights refer to them by index, and material i belongs to
// submesh i.
void fill(host::SkinnedMeshRenderer& renderer, host::GameObject& baseBone,
          const std::vector<host::Ref<host::GameObject>>& bones, detail::CombinedSkin combined) {
  renderer.sharedMesh = std::move(combined.mesh);
  renderer.bones = bones;
  renderer.rootBone = baseBone;
  renderer.sharedMaterials = std::move(combined.materials);
}

}  // namespace

SkinnedMeshCombiner::SkinnedMeshData::SkinnedMeshData(
    std::shared_ptr<host::Mesh> sourceMesh, std::vector<std::shared_ptr<host::Material>> submeshMaterials)
    : mesh(std::move(sourceMesh)), materials(std::move(submeshMaterials)) {}

// Makes a one-slot list, which suits a mesh with one submesh; with two, checkEntry refuses the
// entry because submesh 1 has no slot.
SkinnedMeshCombiner::SkinnedMeshData::SkinnedMeshData(std::shared_ptr<host::Mesh> sourceMesh,
                                                       std::shared_ptr<host::Material> material)
    : mesh(std::move(sourceMesh)), materials{std::move(material)} {}

// The mesh is combined before the object is created, so a refused combine
// leaves no object behind.
host::SkinnedMeshRenderer& SkinnedMeshCombiner::Combine(host::GameObject& baseBone,
                                                        const std::vector<host::Ref<host::GameObject>>& bones,
                                                        const std::vector<SkinnedMeshData>& skinnedMeshes) {
  std::optional<detail::CombinedSkin> combined = detail::combineMeshes(skinnedMeshes);
  host::GameObject& holder = baseBone.world().createObject(kCombinedObjectName, baseBone.parent());
  holder.transform().setLocalPosition(core::Vec3::zero());
  holder.transform().setLocalRotation(core::Quat::identity());
  auto& renderer = holder.addComponent<host::SkinnedMeshRenderer>();
  // Empty input gets here with the object already created, since the caller is promised a renderer
  // reference.
  if (combined) fill(renderer, baseBone, bones, std::move(*combined));
  return renderer;
}

void SkinnedMeshCombiner::Combine(host::SkinnedMeshRenderer& skinnedMeshRenderer, host::GameObject& baseBone,
                                  const std::vector<host::Ref<host::GameObject>>& bones,
                                  const std::vector<SkinnedMeshData>& skinnedMeshes) {
  std::optional<detail::CombinedSkin> combined = detail::combineMeshes(skinnedMeshes);
  if (combined) fill(skinnedMeshRenderer, baseBone, bones, std::move(*combined));
}

}  // namespace Utility
