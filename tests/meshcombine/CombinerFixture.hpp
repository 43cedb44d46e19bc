#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "host/render/Material.hpp"
#include "host/render/Mesh.hpp"
#include "meshcombine/SkinnedMeshCombiner.hpp"
#include "tests/support/WorldFixture.hpp"

namespace meshcombine_tests {

using Data = Utility::SkinnedMeshCombiner::SkinnedMeshData;
using Index = host::Mesh::Index;
using MeshPtr = std::shared_ptr<host::Mesh>;
using MaterialPtr = std::shared_ptr<host::Material>;

// A character "Character" with the skeleton Hips > Spine > Head, and three materials.
class CombinerTest : public testing_support::WorldTest {
 protected:
  CombinerTest();

  // A mesh whose vertex i lies at (i, tag, i*i) with texture coordinate (tag, i)
  // and bone index `tag`, so each source's data can be told apart in the result.
  static MeshPtr makeMesh(const std::string& name, int tag, std::size_t vertexCount,
                          std::vector<std::vector<Index>> submeshes);

  host::GameObject& character;
  host::GameObject& hips;
  std::vector<host::Ref<host::GameObject>> bones;
  MaterialPtr skin = std::make_shared<host::Material>("Skin");
  MaterialPtr cloth = std::make_shared<host::Material>("Cloth");
  MaterialPtr hair = std::make_shared<host::Material>("Hair");
};

}  // namespace meshcombine_tests
