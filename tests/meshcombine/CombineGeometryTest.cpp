/*
 * Checks the geometry that SkinnedMeshCombiner::Combine builds: which triangles share a submesh,
 * where each mesh's vertices land and how indices are shifted to follow them. Entries are grouped
 * by material object in the order first met, and a mesh used more than once contributes its
 * vertices once. The first fixture combines into a renderer made beforehand; the second uses the
 * form that creates its own object beside the base bone. Both are also tried with no entries,
 * where they behave differently.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Quat.hpp"
#include "host/core/World.hpp"
#include "host/render/SkinnedMeshRenderer.hpp"
#include "meshcombine/SkinnedMeshCombiner.hpp"
#include "tests/meshcombine/CombinerFixture.hpp"

namespace meshcombine_tests {
namespace {

using Utility::SkinnedMeshCombiner;

// The braced list takes any number of arrays, and T is deduced from them, so one helper serves
// vertices, texture coordinates and bone weights.
template <class T>
std::vector<T> joined(std::initializer_list<std::vector<T>> parts) {
  std::vector<T> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class CombineGeometryTest : public CombinerTest {
 protected:
  const host::Mesh& combine(const std::vector<Data>& entries) {
    SkinnedMeshCombiner::Combine(renderer, hips, bones, entries);
    // ASSERT_ macros work only in functions returning void, so a missing mesh is recorded with
    // EXPECT_ here.
    EXPECT_NE(renderer.sharedMesh, nullptr);
    return *renderer.sharedMesh;
  }

  host::SkinnedMeshRenderer& renderer =
      world.createObject("Combined", &character).addComponent<host::SkinnedMeshRenderer>();
};

TEST_F(CombineGeometryTest, MeshesOfOneMaterialShareASubmeshWithLaterIndicesShifted) {
  const MeshPtr body = makeMesh("Body", 0, 3, {{0, 1, 2}});
  const MeshPtr shirt = makeMesh("Shirt", 1, 4, {{0, 1, 2, 1, 3, 2}});
  const host::Mesh& mesh = combine({Data(body, skin), Data(shirt, skin)});
  ASSERT_EQ(mesh.subMeshCount(), 1u);
  // The shirt's indices move up by the body's three vertices: 0, 1, 2, 1, 3, 2 become 3, 4, 5, 4,
  // 6, 5.
  EXPECT_EQ(mesh.triangles(0), (std::vector<Index>{0, 1, 2, 3, 4, 5, 4, 6, 5}));
  EXPECT_EQ(mesh.vertices(), joined({body->vertices(), shirt->vertices()}));
  EXPECT_EQ(mesh.uv(), joined({body->uv(), shirt->uv()}));
  EXPECT_EQ(mesh.boneWeights(), joined({body->boneWeights(), shirt->boneWeights()}));
  EXPECT_EQ(renderer.sharedMaterials, std::vector<MaterialPtr>{skin});
}

// Vertices follow the groups: the shirt, second in the first group, comes
// before the hair although it is listed after it.
TEST_F(CombineGeometryTest, DistinctMaterialsGiveSubmeshesInTheOrderFirstMet) {
  const MeshPtr body = makeMesh("Body", 0, 3, {{0, 1, 2}});
  const MeshPtr hairMesh = makeMesh("Hair", 1, 3, {{2, 1, 0}});
  const MeshPtr shirt = makeMesh("Shirt", 2, 4, {{1, 2, 3}});
  const host::Mesh& mesh = combine({Data(body, cloth), Data(hairMesh, hair), Data(shirt, cloth)});
  EXPECT_EQ(renderer.sharedMaterials, (std::vector<MaterialPtr>{cloth, hair}));
  ASSERT_EQ(mesh.subMeshCount(), 2u);
  // The body holds vertices 0 to 2, the shirt 3 to 6 and the hair 7 to 9, so the shirt's 1, 2, 3
  // become 4, 5, 6 and the hair's 2, 1, 0 become 9, 8, 7.
  EXPECT_EQ(mesh.triangles(0), (std::vector<Index>{0, 1, 2, 4, 5, 6}));
  EXPECT_EQ(mesh.triangles(1), (std::vector<Index>{9, 8, 7}));
  EXPECT_EQ(mesh.vertices(), joined({body->vertices(), shirt->vertices(), hairMesh->vertices()}));
}

TEST_F(CombineGeometryTest, MaterialsAreTheSameOnlyWhenTheyAreOneObject) {
  const MeshPtr body = makeMesh("Body", 0, 3, {{0, 1, 2}});
  const MeshPtr shirt = makeMesh("Shirt", 1, 3, {{0, 1, 2}});
  // A copy with the same contents at another address: if materials were compared by value, the two
  // entries would fall into one submesh.
  const auto lookalike = std::make_shared<host::Material>(*skin);
  const host::Mesh& mesh = combine({Data(body, skin), Data(shirt, lookalike)});
  EXPECT_EQ(mesh.subMeshCount(), 2u);
  EXPECT_EQ(renderer.sharedMaterials, (std::vector<MaterialPtr>{skin, lookalike}));
}

TEST_F(CombineGeometryTest, AMeshWithTwoSubmeshesGivesItsVerticesOnceAndEachSubmeshToItsGroup) {
  const MeshPtr body = makeMesh("Body", 0, 4, {{0, 1, 2}, {1, 3, 2}});
  const MeshPtr shirt = makeMesh("Shirt", 1, 3, {{0, 2, 1}});
  // The body's second submesh and the shirt both use cloth and so meet in the second group.
  const host::Mesh& mesh = combine({Data(body, std::vector<MaterialPtr>{skin, cloth}), Data(shirt, cloth)});
  EXPECT_EQ(renderer.sharedMaterials, (std::vector<MaterialPtr>{skin, cloth}));
  EXPECT_EQ(mesh.vertices(), joined({body->vertices(), shirt->vertices()}));
  EXPECT_EQ(mesh.triangles(0), (std::vector<Index>{0, 1, 2}));
  // The body's vertices stand once at the front, so its 1, 3, 2 stay as they are, while the
  // shirt's 0, 2, 1 move up by four to 4, 6, 5.
  EXPECT_EQ(mesh.triangles(1), (std::vector<Index>{1, 3, 2, 4, 6, 5}));
}

TEST_F(CombineGeometryTest, AMeshListedTwiceGivesItsVerticesOnceAndItsTrianglesTwice) {
  const MeshPtr body = makeMesh("Body", 0, 3, {{0, 1, 2}});
  const host::Mesh& mesh = combine({Data(body, skin), Data(body, skin)});
  EXPECT_EQ(mesh.vertices(), body->vertices());
  // Both entries point at the same three vertices, so the second set of indices is not shifted to
  // 3, 4, 5.
  EXPECT_EQ(mesh.triangles(0), (std::vector<Index>{0, 1, 2, 0, 1, 2}));
}

TEST_F(CombineGeometryTest, TheRendererGetsTheSkeletonTheFirstBindPosesAndRecalculatedNormalsAndBounds) {
  host::Matrix4x4 moved = host::Matrix4x4::identity();
  // One changed element is enough to tell the two pose lists apart: the body's begins with the
  // identity, the shirt's with this matrix.
  moved(0, 3) = 2.f;
  const MeshPtr body = makeMesh("Body", 0, 3, {{0, 1, 2}});
  body->setBindposes({host::Matrix4x4::identity(), moved});
  body->setNormals(std::vector<core::Vec3>(3, {1.f, 0.f, 0.f}));
  // The tag 5 lifts the shirt to y = 5, and the order 0, 2, 1 reverses its winding, so both its
  // bounds and its normals differ from the body's.
  const MeshPtr shirt = makeMesh("Shirt", 5, 3, {{0, 2, 1}});
  shirt->setBindposes({moved, moved});
  const host::Mesh& mesh = combine({Data(body, skin), Data(shirt, cloth)});

  EXPECT_EQ(renderer.bones, bones);
  EXPECT_EQ(renderer.rootBone, &hips);
  EXPECT_EQ(mesh.bindposes(), body->bindposes());
  // Vertex i of a mesh tagged t lies at (i, t, i*i): the body's triangle faces
  // -y, the shirt's, wound the other way, +y. The sources' normals are dropped.
  const core::Vec3 down{0.f, -1.f, 0.f};
  const core::Vec3 up{0.f, 1.f, 0.f};
  // From vertex 0 the body's edges are (1, 0, 1) and (2, 0, 4); their cross product (0, -2, 0)
  // normalises to down. The shirt takes the edges in the other order, which flips the sign.
  EXPECT_EQ(mesh.normals(), (std::vector<core::Vec3>{down, down, down, up, up, up}));
  // In both meshes x runs from 0 to 2 and z from 0 to 4; y is 0 for the body and 5 for the shirt.
  EXPECT_EQ(mesh.bounds(), host::Bounds::fromMinMax({0.f, 0.f, 0.f}, {2.f, 5.f, 4.f}));
  // The sources are left as they were.
  EXPECT_EQ(body->normals(), std::vector<core::Vec3>(3, {1.f, 0.f, 0.f}));
  EXPECT_TRUE(shirt->normals().empty());
}

TEST_F(CombineGeometryTest, NoMeshesLeaveTheRendererAsItWas) {
  // The mesh and material set beforehand would show a reset, and the untouched bones and rootBone
  // would show a renderer only partly filled in.
  const auto earlier = std::make_shared<host::Mesh>("Earlier");
  renderer.sharedMesh = earlier;
  renderer.sharedMaterials = {hair};
  SkinnedMeshCombiner::Combine(renderer, hips, bones, {});
  EXPECT_EQ(renderer.sharedMesh, earlier);
  EXPECT_EQ(renderer.sharedMaterials, std::vector<MaterialPtr>{hair});
  EXPECT_TRUE(renderer.bones.empty());
  EXPECT_EQ(renderer.rootBone, nullptr);
}

// Separate from the fixture above because these tests need no renderer of their own: Combine
// returns the one it creates.
class CombineOnNewObjectTest : public CombinerTest {};

TEST_F(CombineOnNewObjectTest, PlacesANewObjectUnderTheBaseBonesParentAtZeroUnrotated) {
  // Moving and turning the parent separates a zero local pose from a zero world pose, and raising
  // the hips shows if their local position were copied to the new object.
  character.transform().setPosition({4.f, 0.f, -2.f});
  character.transform().setEulerAngles({0.f, 90.f, 0.f});
  hips.transform().setLocalPosition({0.f, 1.f, 0.f});
  const MeshPtr body = makeMesh("Body", 0, 3, {{0, 1, 2}});
  host::SkinnedMeshRenderer& renderer = SkinnedMeshCombiner::Combine(hips, bones, {Data(body, skin)});
  host::GameObject& holder = renderer.gameObject();
  EXPECT_EQ(holder.parent(), &character);
  EXPECT_NE(&holder, &hips);
  EXPECT_EQ(holder.transform().localPosition(), core::Vec3::zero());
  EXPECT_EQ(holder.transform().localRotation(), core::Quat::identity());
  ASSERT_NE(renderer.sharedMesh, nullptr);
  EXPECT_EQ(renderer.sharedMesh->vertices(), body->vertices());
  EXPECT_EQ(renderer.rootBone, &hips);
}

TEST_F(CombineOnNewObjectTest, NoMeshesStillGiveAnEmptyRendererOnANewObject) {
  // Unlike the form that is given a renderer and leaves it alone, this one still adds an object to
  // the world, with its renderer left unfilled.
  host::SkinnedMeshRenderer& renderer = SkinnedMeshCombiner::Combine(hips, bones, {});
  EXPECT_EQ(renderer.gameObject().parent(), &character);
  EXPECT_EQ(renderer.gameObject().name(), "Combined Skinned Mesh");
  EXPECT_EQ(renderer.sharedMesh, nullptr);
  EXPECT_TRUE(renderer.sharedMaterials.empty());
  EXPECT_TRUE(renderer.bones.empty());
}

TEST_F(CombineOnNewObjectTest, ABaseBoneAtTheTopGivesATopLevelObject) {
  host::GameObject& loose = world.createObject("Loose");
  // The new object takes the base bone's parent, and a bone without one gives null. An empty entry
  // list is enough, since the object is made either way.
  host::SkinnedMeshRenderer& renderer = SkinnedMeshCombiner::Combine(loose, {loose}, {});
  EXPECT_EQ(renderer.gameObject().parent(), nullptr);
}

}  // namespace
}  // namespace meshcombine_tests
