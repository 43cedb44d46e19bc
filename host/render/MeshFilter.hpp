#pragma once

#include <memory>

#include "host/core/Component.hpp"
#include "host/render/Mesh.hpp"

namespace host {

// The mesh that the Renderer on the same object draws, placed by the object's
// transform; its submeshes pair with the renderer's materials by index. The
// mesh is shared (many filters may hold one, such as the world's primitive
// meshes), so it is held as const: build a new mesh to change the shape.
class MeshFilter : public Component {
 public:
  std::shared_ptr<const Mesh> sharedMesh;
};

}  // namespace host
