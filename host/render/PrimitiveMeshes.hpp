#pragma once

#include <map>
#include <memory>

#include "host/core/Service.hpp"
#include "host/render/Mesh.hpp"
#include "host/render/PrimitiveMesh.hpp"

namespace host {

class GameObject;
class MeshFilter;

// The world's shared primitive meshes, reached as world.service<PrimitiveMeshes>():
// each shape is built on first use and the same instance is handed to every
// renderer that asks, so a scene of a thousand cubes holds one cube mesh.
class PrimitiveMeshes : public Service {
 public:
  explicit PrimitiveMeshes(World& world) : Service(world) {}

  std::shared_ptr<const Mesh> mesh(PrimitiveType type);

 private:
  std::map<PrimitiveType, std::shared_ptr<const Mesh>> meshes_;
};

// Gives `object` a mesh filter holding its world's shared mesh of the shape.
MeshFilter& addPrimitiveMesh(GameObject& object, PrimitiveType type);

}  // namespace host
