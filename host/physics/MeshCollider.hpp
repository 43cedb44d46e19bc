#pragma once

#include <memory>

#include "host/physics/Collider.hpp"
#include "host/render/Mesh.hpp"

namespace host {

// A collider shaped by a mesh in the object's local space (so its placement
// and scale apply). Standing alone it is the mesh's triangles; on a rigid body
// (or for a mesh without triangles) it is the convex hull of its vertices.
// Without a mesh, or with one of no vertices, it takes no part.
class MeshCollider : public Collider {
 public:
  std::shared_ptr<const Mesh> sharedMesh;

 private:
  detail::ShapeDescription shape() const override;
};

}  // namespace host
