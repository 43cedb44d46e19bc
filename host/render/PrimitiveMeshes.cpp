/*
 * Builds a primitive shape the first time it is asked for and attaches the shared instance to
 * objects through a mesh filter.
 */
#include "host/render/PrimitiveMeshes.hpp"

#include "host/core/GameObject.hpp"
#include "host/core/World.hpp"
#include "host/render/MeshFilter.hpp"

namespace host {

std::shared_ptr<const Mesh> PrimitiveMeshes::mesh(PrimitiveType type) {
  // operator[] adds an empty pointer for a new shape; holding a reference lets the next line fill
  // that same entry.
  std::shared_ptr<const Mesh>& slot = meshes_[type];
  if (!slot) slot = makePrimitiveMesh(type);
  return slot;
}

MeshFilter& addPrimitiveMesh(GameObject& object, PrimitiveType type) {
  auto& filter = object.addComponent<MeshFilter>();
  filter.sharedMesh = object.world().service<PrimitiveMeshes>().mesh(type);
  return filter;
}

}  // namespace host
