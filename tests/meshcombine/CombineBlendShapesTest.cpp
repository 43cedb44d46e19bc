/*
 * Checks how SkinnedMeshCombiner::Combine joins the blend shapes of its source meshes. The fixture
 * supplies a face of two vertices and a beard of three; each test adds shape frames to them first,
 * then combines and reads the result from the renderer's mesh. Expected deltas are built with
 * filled and joined, one run of equal values for each source mesh in the order of its vertices.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/render/SkinnedMeshRenderer.hpp"
#include "meshcombine/SkinnedMeshCombiner.hpp"
#include "tests/meshcombine/CombinerFixture.hpp"

namespace meshcombine_tests {
namespace {

using core::Vec3;
using Utility::SkinnedMeshCombiner;

// A different value for positions, normals and tangents makes it visible if the combiner swaps the
// arrays.
std::vector<Vec3> filled(std::size_t count, float value) { return std::vector<Vec3>(count, {value, value, value}); }

std::vector<Vec3> joined(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
  std::vector<Vec3> all = a;
  all.insert(all.end(), b.begin(), b.end());
  return all;
}

// Listed by index, so comparing the result checks the order of the shapes as well as their names.
std::vector<std::string> shapeNames(const host::Mesh& mesh) {
  std::vector<std::string> names;
  for (std::size_t shape = 0; shape < mesh.blendShapeCount(); ++shape) names.push_back(mesh.blendShapeName(shape));
  return names;
}

class CombineBlendShapesTest : public CombinerTest {
 protected:
  // The reference is into the mesh that renderer.sharedMesh holds, so it must not be used once
  // that mesh is released.
  const host::Mesh& combine(const std::vector<Data>& entries) {
    SkinnedMeshCombiner::Combine(renderer, hips, bones, entries);
    return *renderer.sharedMesh;
  }

  host::SkinnedMeshRenderer& renderer =
      world.createObject("Combined", &character).addComponent<host::SkinnedMeshRenderer>();
  // The unequal vertex counts show which mesh a run of zeros stands for. The face's triangle
  // repeats index 0 because it has only two vertices.
  MeshPtr face = makeMesh("Face", 0, 2, {{0, 1, 0}});
  MeshPtr beard = makeMesh("Beard", 1, 3, {{0, 1, 2}});
};

TEST_F(CombineBlendShapesTest, AShapeOfOneMeshHasZerosOverTheOthersAndAZeroFrameAtWeightZero) {
  face->addBlendShapeFrame("Smile", 100.f, filled(2, 1.f), filled(2, 2.f), filled(2, 3.f));
  // With the beard first, its three vertices take the leading zeros and the face's deltas land at
  // indices 3 and 4.
  const host::Mesh& mesh = combine({Data(beard, hair), Data(face, skin)});
  ASSERT_EQ(shapeNames(mesh), std::vector<std::string>{"Smile"});
  // One source frame becomes two: the added zero frame at index 0 and the shape itself at index 1.
  ASSERT_EQ(mesh.blendShapeFrameCount(0), 2u);
  const host::BlendShapeFrame& rest = mesh.blendShapeFrame(0, 0);
  EXPECT_EQ(rest.weight, 0.f);
  EXPECT_EQ(rest.deltaVertices.toVector(), filled(5, 0.f));
  EXPECT_EQ(rest.deltaNormals.toVector(), filled(5, 0.f));
  EXPECT_EQ(rest.deltaTangents.toVector(), filled(5, 0.f));
  const host::BlendShapeFrame& full = mesh.blendShapeFrame(0, 1);
  // The source frame was added at weight 100; the combined one is full at 1.
  EXPECT_EQ(full.weight, 1.f);
  EXPECT_EQ(full.deltaVertices.toVector(), joined(filled(3, 0.f), filled(2, 1.f)));
  EXPECT_EQ(full.deltaNormals.toVector(), joined(filled(3, 0.f), filled(2, 2.f)));
  EXPECT_EQ(full.deltaTangents.toVector(), joined(filled(3, 0.f), filled(2, 3.f)));
}

TEST_F(CombineBlendShapesTest, ShapesMergeByNameInTheOrderFirstMet) {
  face->addBlendShapeFrame("Smile", 100.f, filled(2, 1.f));
  face->addBlendShapeFrame("Blink", 100.f, filled(2, 2.f));
  beard->addBlendShapeFrame("Bristle", 100.f, filled(3, 3.f));
  beard->addBlendShapeFrame("Smile", 100.f, filled(3, 4.f));
  const host::Mesh& mesh = combine({Data(face, skin), Data(beard, hair)});
  // Smile keeps index 0 from the face, although the beard lists it after Bristle.
  EXPECT_EQ(shapeNames(mesh), (std::vector<std::string>{"Smile", "Blink", "Bristle"}));
  // Smile has deltas from both meshes, while Blink and Bristle are padded with zeros over the mesh
  // that lacks them.
  EXPECT_EQ(mesh.blendShapeFrame(0, 1).deltaVertices.toVector(), joined(filled(2, 1.f), filled(3, 4.f)));
  EXPECT_EQ(mesh.blendShapeFrame(1, 1).deltaVertices.toVector(), joined(filled(2, 2.f), filled(3, 0.f)));
  EXPECT_EQ(mesh.blendShapeFrame(2, 1).deltaVertices.toVector(), joined(filled(2, 0.f), filled(3, 3.f)));
}

TEST_F(CombineBlendShapesTest, OnlyTheLastFrameOfASourceShapeIsKept) {
  face->addBlendShapeFrame("Smile", 25.f, filled(2, 1.f));
  face->addBlendShapeFrame("Smile", 60.f, filled(2, 2.f));
  face->addBlendShapeFrame("Smile", 90.f, filled(2, 3.f), filled(2, 4.f));
  const host::Mesh& mesh = combine({Data(face, skin)});
  // Three source frames still give two: those at 25 and 60 leave no trace, and the one at 90
  // supplies the deltas and normals at index 1.
  ASSERT_EQ(mesh.blendShapeFrameCount(0), 2u);
  EXPECT_EQ(mesh.blendShapeFrame(0, 1).deltaVertices.toVector(), filled(2, 3.f));
  EXPECT_EQ(mesh.blendShapeFrame(0, 1).deltaNormals.toVector(), filled(2, 4.f));
}

TEST_F(CombineBlendShapesTest, AMeshListedTwiceGivesItsDeltasOnce) {
  face->addBlendShapeFrame("Smile", 100.f, filled(2, 1.f));
  // The face returns under a second material, yet the deltas cover five vertices, not seven,
  // because its vertices are shared by both entries.
  const host::Mesh& mesh = combine({Data(face, skin), Data(beard, hair), Data(face, hair)});
  EXPECT_EQ(mesh.blendShapeFrame(0, 1).deltaVertices.toVector(), joined(filled(2, 1.f), filled(3, 0.f)));
}

}  // namespace
}  // namespace meshcombine_tests
