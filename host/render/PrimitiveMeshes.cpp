#include "host/render/PrimitiveMeshes.hpp"

namespace host {

std::shared_ptr<const Mesh> PrimitiveMeshes::mesh(PrimitiveType type) {
  std::shared_ptr<const Mesh>& slot = meshes_.at(static_cast<std::size_t>(type));
  if (!slot) slot = makePrimitiveMesh(type);
  return slot;
}

}  // namespace host
