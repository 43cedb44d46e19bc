/*
 * Checks that SkinnedMeshCombiner::Combine refuses malformed entries with std::invalid_argument
 * and an exact message, before it has changed anything. Each case pairs a sound entry with a
 * faulty one and goes through both forms of Combine, after which the renderer and the number of
 * child objects must be as before. The limit on vertex indices is tested on
 * detail::nextVertexOffset directly, because a real mesh of that size would be impractical.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/World.hpp"
#include "host/render/SkinnedMeshRenderer.hpp"
#include "meshcombine/SkinnedMeshCombiner.hpp"
#include "meshcombine/detail/EntryChecks.hpp"
#include "tests/meshcombine/CombinerFixture.hpp"

namespace meshcombine_tests {
namespace {

using Utility::SkinnedMeshCombiner;

// One kind of faulty entry with the full text expected in the exception.
struct UnsafeCase {
  std::string name;
  // The second of two entries; the first is always sound.
  std::function<Data()> entry;
  std::string message;
};

class CombineUnsafeInputTest : public CombinerTest {
 protected:
  // Expects both forms to refuse the entries with `message`, the renderer and
  // the world left as they were.
  void expectRefused(const std::vector<Data>& entries, const std::string& message) {
    // Each call adds another object under character, which the child count below has to allow for.
    host::SkinnedMeshRenderer& renderer =
        world.createObject("Combined", &character).addComponent<host::SkinnedMeshRenderer>();
    // The renderer starts with a mesh, so a refused call that cleared or replaced it would be
    // noticed.
    const auto earlier = std::make_shared<host::Mesh>("Earlier");
    renderer.sharedMesh = earlier;
    expectMessage([&] { SkinnedMeshCombiner::Combine(renderer, hips, bones, entries); }, message);
    EXPECT_EQ(renderer.sharedMesh, earlier);
    EXPECT_TRUE(renderer.bones.empty());
    // Counted after this helper's own object was added, so the comparison sees only what the
    // second form does.
    const std::size_t children = character.childCount();
    expectMessage([&] { SkinnedMeshCombiner::Combine(hips, bones, entries); }, message);
    EXPECT_EQ(character.childCount(), children) << "a refused combine left a new object";
  }

  // Only std::invalid_argument is caught; an exception of another type leaves the helper and fails
  // the test.
  static void expectMessage(const std::function<void()>& combine, const std::string& message) {
    try {
      combine();
      // Reached only if combine returns without throwing.
      ADD_FAILURE() << "not refused";
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(std::string(error.what()), message);
    }
  }

  MeshPtr sound = makeMesh("Body", 0, 3, {{0, 1, 2}});
};

TEST_F(CombineUnsafeInputTest, RefusesEntriesThatWouldReadPastTheirDataNamingThem) {
  // Messages number the entries from 0, so the faulty second one is entry 1. The entries are
  // lambdas, so each mesh is built only when its case runs.
  const std::vector<UnsafeCase> cases = {
      {"no mesh", [this] { return Data(nullptr, skin); }, "skinned mesh entry 1: no mesh"},
      {"fewer materials than submeshes",
       [] {
         return Data(makeMesh("Coat", 1, 3, {{0, 1, 2}, {2, 1, 0}}), std::vector<MaterialPtr>{});
       },
       "skinned mesh entry 1 (mesh \"Coat\"): submesh 0 has no material slot (0 materials for 2 submeshes)"},
      {"an empty material slot",
       [this] {
         return Data(makeMesh("Coat", 1, 3, {{0, 1, 2}, {2, 1, 0}}), std::vector<MaterialPtr>{cloth, nullptr});
       },
       "skinned mesh entry 1 (mesh \"Coat\"): submesh 1 has no material"},
      {"an index past the vertices",
       [this] { return Data(makeMesh("Coat", 1, 3, {{0, 1, 2}, {2, 3, 0}}), std::vector<MaterialPtr>{cloth, hair}); },
       "skinned mesh entry 1 (mesh \"Coat\"): submesh 1 refers to vertex 3 of 3"},
      {"no texture coordinates",
       [this] {
         MeshPtr mesh = makeMesh("Coat", 1, 3, {{0, 1, 2}});
         mesh->setUV({});
         return Data(mesh, cloth);
       },
       "skinned mesh entry 1 (mesh \"Coat\"): 0 texture coordinates for 3 vertices"},
      {"missing bone weights",
       [this] {
         MeshPtr mesh = makeMesh("Coat", 1, 3, {{0, 1, 2}});
         mesh->setBoneWeights({{}, {}});
         return Data(mesh, cloth);
       },
       "skinned mesh entry 1 (mesh \"Coat\"): 2 bone weights for 3 vertices"},
      {"a blend shape made before the vertices changed",
       [this] {
         // The shape is recorded while the mesh has two vertices. Three vertices then replace them
         // along with matching texture coordinates and bone weights, which leaves the two deltas
         // as the only mismatch to report.
         MeshPtr mesh = makeMesh("Coat", 1, 2, {{0, 1, 0}});
         mesh->addBlendShapeFrame("Flap", 1.f, std::vector<core::Vec3>(2));
         MeshPtr grown = makeMesh("Coat", 1, 3, {{0, 1, 2}});
         mesh->setVertices(grown->vertices());
         mesh->setUV(grown->uv());
         mesh->setBoneWeights(grown->boneWeights());
         return Data(mesh, cloth);
       },
       "skinned mesh entry 1 (mesh \"Coat\"): 2 vertex deltas in blend shape \"Flap\" for 3 vertices"},
  };
  for (const UnsafeCase& testCase : cases) {
    // Adds the case's name to any failure inside the helper, whose own lines are the same for all
    // cases.
    SCOPED_TRACE(testCase.name);
    // With the sound entry first, a combine that started work before checking the whole list would
    // already have touched the renderer or the world.
    expectRefused({Data(sound, skin), testCase.entry()}, testCase.message);
  }
}

TEST_F(CombineUnsafeInputTest, RefusesMoreVerticesThan32BitIndicesAddress) {
  // Held in 64 bits because the sums below go past what 32 bits can represent.
  constexpr std::uint64_t kLastIndex = 0xFFFFFFFFu;
  const Data entry(sound, skin);
  // The three vertices fill the index range exactly: indices up to kLastIndex.
  EXPECT_EQ(Utility::detail::nextVertexOffset(entry, 4, kLastIndex - 2), kLastIndex + 1);
  // One vertex further on, 4294967294 + 3 gives 4294967297, one more than the 4294967296 that
  // 32-bit indices can number. The 4 is only the entry number for the message.
  expectMessage([&] { Utility::detail::nextVertexOffset(entry, 4, kLastIndex - 1); },
                "skinned mesh entry 4 (mesh \"Body\"): the combined mesh would hold 4294967297 vertices, more "
                "than 32-bit indices address");
}

}  // namespace
}  // namespace meshcombine_tests
