#pragma once

#include <memory>

#include "host/physics/Collider.hpp"
#include "host/render/Mesh.hpp"

namespace host {

// A collider shaped as the bounding box of a mesh (the mesh's own bounds, in
// the object's local space, so the object's placement and scale apply). Keep
// the mesh's bounds current (Mesh::recalculateBounds) after changing it.
// Without a mesh it is a point at the object's position.
class MeshCollider : public Collider {
 public:
  std::shared_ptr<const Mesh> sharedMesh;

  Shape worldShape() const override;
};

}  // namespace host
