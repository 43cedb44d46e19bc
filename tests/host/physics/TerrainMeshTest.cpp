/*
 * Builds render meshes from a small height grid and checks that they match the ground the terrain
 * itself reports. The fixture sets one terrain away from the origin, so mixing up local and world
 * coordinates shows as a wrong height. Tests then ask for meshes at several resolutions and check
 * vertices, texture coordinates, bounds and normals, and finally the input that must be refused.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "host/core/Transform.hpp"
#include "host/physics/Terrain.hpp"
#include "host/physics/TerrainMesh.hpp"
#include "tests/host/render/MeshFaces.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using core::Vec3;

// A 4 x 3 grid of heights over 6 x 4 units at (10, 2, -5): a ridge along z
// at the second column, and a step up at the far row.
class TerrainMeshTest : public testing_support::WorldTest {
 protected:
  TerrainMeshTest() {
    host::GameObject& object = world.createObject("Hills");
    object.transform().setPosition(corner);
    terrain = &object.addComponent<host::Terrain>();
    // Heights run along x first, one row after another in z; the empty comments part the rows.
    // Columns lie 6 / 3 = 2 units apart and rows 4 / 2 = 2.
    terrain->setHeights(6.f, 4.f, 4, 3, {0, 3, 0, 0, /**/ 0, 3, 0, 0, /**/ 1, 4, 1, 1});
  }

  const Vec3 corner{10.f, 2.f, -5.f};
  host::Terrain* terrain = nullptr;
};

TEST_F(TerrainMeshTest, VerticesFollowTheSurfaceInTheTerrainsOwnSpace) {
  // The sizes match the samples, halve their spacing, and keep just the four corners.
  for (const auto& [columns, rows] : {std::pair{4, 3}, std::pair{7, 5}, std::pair{2, 2}}) {
    SCOPED_TRACE(testing::Message() << columns << " x " << rows);
    const auto mesh = host::makeTerrainMesh(*terrain, columns, rows);
    ASSERT_EQ(mesh->vertexCount(), static_cast<std::size_t>(columns * rows));
    EXPECT_EQ(mesh->name(), "Hills surface");
    for (const Vec3& vertex : mesh->vertices()) {
      // Vertices are local while heightAt takes and returns world values, so the corner is added
      // going in and its y taken off the result. Vertex (2, 3, 0) is asked for at x 12, z -5,
      // reads 5, and 5 - 2 = 3.
      EXPECT_NEAR(vertex.y, terrain->heightAt(corner + vertex) - corner.y, 1e-5f);
      EXPECT_TRUE(vertex.x >= 0.f && vertex.x <= 6.f && vertex.z >= 0.f && vertex.z <= 4.f);
    }
    EXPECT_EQ(mesh->vertices().front(), Vec3::zero());
    // The last vertex is the far corner, whose sample is 1.
    EXPECT_EQ(mesh->vertices().back(), (Vec3{6.f, 1.f, 4.f}));
    EXPECT_EQ(mesh->uv().front(), (core::Vec2{0.f, 0.f}));
    EXPECT_EQ(mesh->uv().back(), (core::Vec2{1.f, 1.f}));
    mesh_faces::expectWindingAgreesWithNormals(*mesh);
  }
}

TEST_F(TerrainMeshTest, TheSampleGridPutsTheRidgeOnAVertexAndItsBoundsHoldTheHeights) {
  const auto mesh = host::makeTerrainMesh(*terrain, 4, 3);
  EXPECT_EQ(mesh->vertices()[1], (Vec3{2.f, 3.f, 0.f}));
  EXPECT_EQ(mesh->bounds().min(), (Vec3{0.f, 0.f, 0.f}));
  // The top of 4 is the ridge's sample in the far row.
  EXPECT_EQ(mesh->bounds().max(), (Vec3{6.f, 4.f, 4.f}));
}

TEST_F(TerrainMeshTest, NormalsLeanAwayFromRisingGround) {
  const auto mesh = host::makeTerrainMesh(*terrain, 4, 3);
  const auto normal = [&](int column, int row) {
    // Vertices are stored row by row, four to a row here, so column 3 of row 1 is index 7.
    return mesh->normals()[static_cast<std::size_t>(row * 4 + column)];
  };
  // Rising towards the ridge: leaning back along -x; past it: along +x.
  EXPECT_LT(normal(0, 0).x, -0.5f);
  EXPECT_GT(normal(2, 0).x, 0.5f);
  // Flat beyond the ridge along x, rising at the far row: leaning along -z.
  EXPECT_NEAR(normal(3, 0).x, 0.f, 1e-6f);
  EXPECT_LT(normal(3, 1).z, -0.1f);
  // Whatever the slope, the ground must face upwards.
  for (const Vec3& n : mesh->normals()) EXPECT_GT(n.y, 0.f);
}

TEST_F(TerrainMeshTest, RefusesTooFewVerticesAndATerrainWithoutHeights) {
  // Two by two is accepted above; one column or no rows cannot span a surface.
  EXPECT_THROW(host::makeTerrainMesh(*terrain, 1, 3), std::invalid_argument);
  EXPECT_THROW(host::makeTerrainMesh(*terrain, 4, 0), std::invalid_argument);
  // Without samples heightAt still answers with flat ground, but a mesh of it is refused.
  host::Terrain& bare = world.createObject("Bare").addComponent<host::Terrain>();
  EXPECT_THROW(host::makeTerrainMesh(bare, 4, 3), std::invalid_argument);
}

}  // namespace
