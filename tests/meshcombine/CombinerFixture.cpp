/*
 * Builds the skeleton and the tagged source meshes the combiner tests work on. The constructor
 * runs first and lists the bones from the root down, so a mesh made with tag 0, 1 or 2 is bound
 * wholly to Hips, Spine or Head.
 */
#include "tests/meshcombine/CombinerFixture.hpp"

namespace meshcombine_tests {

CombinerTest::CombinerTest()
    : character(world.createObject("Character")), hips(world.createObject("Hips", &character)) {
  host::GameObject& spine = world.createObject("Spine", &hips);
  host::GameObject& head = world.createObject("Head", &spine);
  bones = {hips, spine, head};
}

// Submesh s takes its triangles from `submeshes[s]`. Vertex 3 with tag 1 lies at (3, 1, 9).
MeshPtr CombinerTest::makeMesh(const std::string& name, int tag, std::size_t vertexCount,
                               std::vector<std::vector<Index>> submeshes) {
  auto mesh = std::make_shared<host::Mesh>(name);
  std::vector<core::Vec3> vertices;
  std::vector<core::Vec2> uv;
  std::vector<host::BoneWeight> weights;
  for (std::size_t i = 0; i < vertexCount; ++i) {
    vertices.push_back({static_cast<float>(i), static_cast<float>(tag), static_cast<float>(i * i)});
    uv.push_back({static_cast<float>(tag), static_cast<float>(i)});
    weights.push_back({.boneIndex0 = tag, .weight0 = 1.f});
  }
  mesh->setVertices(std::move(vertices));
  mesh->setUV(std::move(uv));
  mesh->setBoneWeights(std::move(weights));
  mesh->setSubMeshCount(submeshes.size());
  for (std::size_t s = 0; s < submeshes.size(); ++s) mesh->setTriangles(std::move(submeshes[s]), s);
  return mesh;
}

}  // namespace meshcombine_tests
