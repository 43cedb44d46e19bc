#include "host/physics/MeshCollider.hpp"

#include "host/physics/BoxCollider.hpp"

namespace host {

Collider::Shape MeshCollider::worldShape() const {
  const Bounds bounds = sharedMesh ? sharedMesh->bounds() : Bounds{};
  return BoxCollider::placedBox(transform(), bounds.center, bounds.size());
}

}  // namespace host
