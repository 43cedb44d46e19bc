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

  // How far each of the mesh's blend shapes is applied, in the units of its
  // frames' weights (0 until set; a shape past the list reads 0).
  float blendShapeWeight(std::size_t shape) const {
    return shape < blendShapeWeights_.size() ? blendShapeWeights_[shape] : 0.f;
  }
  void setBlendShapeWeight(std::size_t shape, float weight) {
    if (shape >= blendShapeWeights_.size()) blendShapeWeights_.resize(shape + 1, 0.f);
    blendShapeWeights_[shape] = weight;
  }

 private:
  std::vector<float> blendShapeWeights_;
};

}  // namespace host
