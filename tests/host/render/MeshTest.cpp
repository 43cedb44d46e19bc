/*
 * Tests the mesh as a container of vertices, submesh triangles and blend shapes, and the normals
 * and bounds computed from them. Input of the wrong shape is refused with an exception whose
 * message names the mesh or blend shape and the numbers involved, so most failure tests compare
 * message text. Indices are checked against the vertices when normals are computed, not when
 * triangles are set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/render/Mesh.hpp"

namespace {

using core::Vec3;
using host::Mesh;

// Expects `call` to throw E with a message that contains `part`.
template <class E, class Call>
void expectThrowMentioning(Call call, const std::string& part) {
  // An exception of another type is not caught here and fails the test through the framework.
  try {
    call();
    ADD_FAILURE() << "nothing thrown, expected a message with " << part;
  } catch (const E& error) {
    // Only part of the message is compared, so wording around it may change freely.
    EXPECT_NE(std::string(error.what()).find(part), std::string::npos) << error.what();
  }
}

// Compares with the library's own tolerance, because normalizing leaves rounding errors that would
// break an exact comparison.
void expectNear(const Vec3& actual, const Vec3& expected) {
  EXPECT_TRUE(core::approxEqual(actual, expected))
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of (" << expected.x << ", "
      << expected.y << ", " << expected.z << ")";
}

// Vertex 0 is shared by a large triangle facing -z (area 2) in submesh 0 and
// a small one facing +y (area 0.5) in submesh 1; vertex 5 is used by none.
Mesh twoFacesSharingACorner() {
  Mesh mesh("Corner");
  mesh.setVertices({{0, 0, 0}, {0, 2, 0}, {2, 0, 0}, {0, 0, 1}, {1, 0, 0}, {9, 9, 9}});
  mesh.setSubMeshCount(2);
  mesh.setTriangles({0, 1, 2}, 0);
  mesh.setTriangles({0, 3, 4}, 1);
  return mesh;
}

TEST(MeshTest, RecalculatedNormalsWeighFacesByAreaOverAllSubmeshes) {
  Mesh mesh = twoFacesSharingACorner();
  // Starts from a mesh without normals; the call creates one per vertex, including the vertex that
  // no triangle uses.
  mesh.recalculateNormals();
  ASSERT_EQ(mesh.normals().size(), 6u);
  // Clockwise seen from the side the normal points to.
  expectNear(mesh.normals()[1], {0, 0, -1});
  expectNear(mesh.normals()[2], {0, 0, -1});
  expectNear(mesh.normals()[3], {0, 1, 0});
  expectNear(mesh.normals()[4], {0, 1, 0});
  // Four times as much -z as +y: the large face counts four times the small one.
  const float length = std::sqrt(17.f);
  expectNear(mesh.normals()[0], {0, 1 / length, -4 / length});
  // A vertex in no triangle has a zero sum, which must stay zero and not become a division by
  // zero.
  expectNear(mesh.normals()[5], Vec3::zero());
}

TEST(MeshTest, RecalculatingNormalsRefusesAnIndexPastTheVertices) {
  Mesh mesh = twoFacesSharingACorner();
  // Index 6 is the first one past the six vertices. Setting it is accepted; the refusal comes with
  // the recalculation.
  mesh.setTriangles({0, 3, 6}, 1);
  expectThrowMentioning<std::out_of_range>([&] { mesh.recalculateNormals(); },
                                           "mesh \"Corner\": submesh 1 refers to vertex 6 of 6");
  // The failed call must leave no partly computed normals, even though submesh 0 is valid on its
  // own.
  EXPECT_TRUE(mesh.normals().empty());
}

TEST(MeshTest, RecalculatedBoundsEncloseTheVertices) {
  Mesh mesh = twoFacesSharingACorner();
  // The old triangles still name vertices up to 4, so replacing vertices and computing bounds must
  // both tolerate indices that no longer fit.
  mesh.setVertices({{-1, 2, 3}, {3, -2, 5}, {1, 0, 4}});
  mesh.recalculateBounds();
  EXPECT_EQ(mesh.bounds().center, (Vec3{1, 0, 4}));
  // Extents are half the size: x runs from -1 to 3, giving center 1 and extent 2.
  EXPECT_EQ(mesh.bounds().extents, (Vec3{2, 2, 1}));
  EXPECT_EQ(mesh.bounds().min(), (Vec3{-1, -2, 3}));
  // Without vertices the bounds fall back to the default value and do not keep the previous box.
  mesh.setVertices({});
  mesh.recalculateBounds();
  EXPECT_EQ(mesh.bounds(), host::Bounds{});
}

TEST(MeshTest, SubmeshesHoldWholeTrianglesAndRefuseOthers) {
  Mesh mesh("Quad");
  EXPECT_EQ(mesh.subMeshCount(), 0u);
  mesh.setSubMeshCount(2);
  // The mesh has no vertices at all here, which setTriangles accepts.
  mesh.setTriangles({0, 1, 2, 2, 1, 3}, 1);
  EXPECT_EQ(mesh.triangles(1), (std::vector<Mesh::Index>{0, 1, 2, 2, 1, 3}));
  EXPECT_TRUE(mesh.triangles(0).empty());
  // Two indices make no whole triangle; a count must be a multiple of three.
  expectThrowMentioning<std::invalid_argument>([&] { mesh.setTriangles({0, 1}, 0); },
                                               "mesh \"Quad\": submesh 0 gets 2 indices");
  expectThrowMentioning<std::out_of_range>([&] { mesh.setTriangles({0, 1, 2}, 2); }, "no submesh 2 of 2");
  expectThrowMentioning<std::out_of_range>([&] { static_cast<void>(mesh.triangles(2)); }, "no submesh 2 of 2");
}

class MeshBlendShapeTest : public ::testing::Test {
 protected:
  // With two vertices, a list of deltas must hold exactly two entries, or none where it is
  // optional.
  MeshBlendShapeTest() { mesh.setVertices({{0, 0, 0}, {1, 0, 0}}); }
  Mesh mesh{"Face"};
  const std::vector<Vec3> up{{0, 1, 0}, {0, 2, 0}};
};

TEST_F(MeshBlendShapeTest, FramesGatherUnderTheirShapesName) {
  mesh.addBlendShapeFrame("Smile", 50.f, up, up);
  mesh.addBlendShapeFrame("Blink", 100.f, up);
  // The frame joins the existing Smile shape although Blink was added in between. The empty list
  // skips the normals while still giving tangents.
  mesh.addBlendShapeFrame("Smile", 100.f, up, {}, up);
  ASSERT_EQ(mesh.blendShapeCount(), 2u);
  EXPECT_EQ(mesh.blendShapeName(1), "Blink");
  EXPECT_EQ(mesh.blendShapeIndex("Smile"), 0u);
  EXPECT_EQ(mesh.blendShapeIndex("Frown"), std::nullopt);
  ASSERT_EQ(mesh.blendShapeFrameCount(0), 2u);
  const host::BlendShapeFrame& last = mesh.blendShapeFrame(0, 1);
  EXPECT_EQ(last.weight, 100.f);
  EXPECT_EQ(last.deltaVertices.toVector(), up);
  // Deltas not given read as one zero per vertex.
  EXPECT_EQ(last.deltaNormals.toVector(), std::vector<Vec3>(2, Vec3::zero()));
  EXPECT_EQ(last.deltaTangents.toVector(), up);
  expectThrowMentioning<std::out_of_range>([&] { static_cast<void>(mesh.blendShapeFrame(1, 1)); },
                                           "blend shape \"Blink\" has no frame 1 of 1");
  mesh.clearBlendShapes();
  EXPECT_EQ(mesh.blendShapeCount(), 0u);
}

TEST_F(MeshBlendShapeTest, RefusesFramesThatDoNotFitTheMesh) {
  mesh.addBlendShapeFrame("Smile", 50.f, up);
  // One more than the vertex count, so it is refused for normals as well as for tangents.
  const std::vector<Vec3> three(3);
  // Each case pairs a call with the message it must cause. The lambdas reach the fixture's mesh
  // and the local list by reference, so they must run within this test.
  const struct {
    const char* name;
    std::function<void()> add;
    const char* message;
  } cases[] = {
      {"too few vertex deltas", [&] { mesh.addBlendShapeFrame("Blink", 1.f, {}); },
       "blend shape \"Blink\" gets 0 vertex deltas for 2 vertices"},
      {"too many normal deltas", [&] { mesh.addBlendShapeFrame("Blink", 1.f, up, three); },
       "blend shape \"Blink\" gets 3 normal deltas for 2 vertices"},
      {"too many tangent deltas", [&] { mesh.addBlendShapeFrame("Blink", 1.f, up, {}, three); },
       "gets 3 tangent deltas"},
      {"weight not above the last", [&] { mesh.addBlendShapeFrame("Smile", 50.f, up); },
       "blend shape \"Smile\" frame weight 50.000000 does not exceed the last frame's 50.000000"},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    expectThrowMentioning<std::invalid_argument>(testCase.add, testCase.message);
  }
  // The refused calls leave no trace: no empty Blink shape was created and Smile still has its one
  // frame.
  EXPECT_EQ(mesh.blendShapeCount(), 1u);
  EXPECT_EQ(mesh.blendShapeFrameCount(0), 1u);
}

}  // namespace
