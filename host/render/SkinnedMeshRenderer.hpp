#pragma once

#include <memory>
#include <vector>

#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "host/render/Mesh.hpp"
#include "host/render/Renderer.hpp"

namespace host {

// Draws a mesh deformed by a skeleton: vertex i follows the bones that its
// bone weight names, as indices into `bones`, each bone's pose taken relative
// to the mesh's bind pose of the same index.
class SkinnedMeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> sharedMesh;
  std::vector<Ref<GameObject>> bones;
  // The top of the skeleton.
  Ref<GameObject> rootBone;
};

}  // namespace host
