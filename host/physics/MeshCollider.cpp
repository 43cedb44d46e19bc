/*
 * Describes the collider to the physics engine as a mesh shape, taking vertex count 0 without a
 * mesh and the world scale at the call.
 */
#include "host/physics/MeshCollider.hpp"

#include "host/core/Transform.hpp"
#include "host/physics/detail/ShapeDescription.hpp"

namespace host {

detail::ShapeDescription MeshCollider::shape() const {
  detail::ShapeDescription spec;
  spec.kind = detail::ShapeDescription::Kind::Mesh;
  spec.mesh = sharedMesh;
  spec.vertexCount = sharedMesh ? sharedMesh->vertexCount() : 0;
  spec.scale = transform().lossyScale();
  return spec;
}

}  // namespace host
