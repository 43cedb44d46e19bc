#include "host/physics/MeshCollider.hpp"

#include "host/core/Transform.hpp"
#include "host/physics/detail/ShapeSpec.hpp"

namespace host {

detail::ShapeSpec MeshCollider::shape() const {
  detail::ShapeSpec spec;
  spec.kind = detail::ShapeSpec::Kind::Mesh;
  spec.mesh = sharedMesh;
  spec.vertexCount = sharedMesh ? sharedMesh->vertexCount() : 0;
  spec.scale = transform().lossyScale();
  return spec;
}

}  // namespace host
