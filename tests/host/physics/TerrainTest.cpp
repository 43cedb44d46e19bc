/*
 * Asks a terrain for the ground height at world points and compares it with values worked out by
 * hand from a small grid. Samples are heights above the object's position, which is also the
 * corner of the rectangle. Most tests share one sloped grid; the others cover a terrain without
 * samples and grids that must be refused.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "host/physics/Terrain.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

class TerrainTest : public testing_support::WorldTest {
 protected:
  // A 10 by 20 rectangle with its corner at (5, 1, -5), 3 by 3 samples 5 and 10 units apart.
  host::Terrain& slopedTerrain() {
    host::GameObject& object = world.createObject("Terrain");
    object.transform().setPosition({5.f, 1.f, -5.f});
    auto& terrain = object.addComponent<host::Terrain>();
    // Rows follow z and columns follow x: 0 1 2, then 2 3 4, then 4 5 10. The last sample lies
    // above the even slope, which would give 6, so the last cell is not flat.
    terrain.setHeights(10.f, 20.f, 3, 3, {0.f, 1.f, 2.f, 2.f, 3.f, 4.f, 4.f, 5.f, 10.f});
    return terrain;
  }
};

TEST_F(TerrainTest, HeightsAreSamplesAboveTheCornerInterpolatedBetweenThemAndHeldAtTheEdges) {
  const host::Terrain& terrain = slopedTerrain();
  struct Case {
    const char* what;
    core::Vec3 point;
    float height;
  };
  // Expected heights include the object's y of 1. In the last cell the four samples average 22 / 4
  // = 5.5, giving 6.5; splitting it into two triangles would give 4.5 or 6.5 before adding the 1,
  // so this row demands true blending. Points outside are held to the nearest edge on each axis: x
  // 100 counts as 15, where the sample at z 5 is 4, giving 5. The point's own y plays no part.
  const Case cases[] = {
      {"the corner sample", {5.f, 0.f, -5.f}, 1.f},
      {"a sample inside", {10.f, 0.f, 5.f}, 4.f},
      {"the far corner", {15.f, 7.f, 15.f}, 11.f},
      {"half way along x", {7.5f, 0.f, -5.f}, 1.5f},
      {"half way along z", {5.f, 0.f, 0.f}, 2.f},
      {"the middle of a cell", {12.5f, 0.f, 10.f}, 1.f + (3.f + 4.f + 5.f + 10.f) / 4.f},
      {"before the corner", {-100.f, 0.f, -100.f}, 1.f},
      {"beyond the far edge", {15.f, 0.f, 100.f}, 11.f},
      {"beyond one side only", {100.f, 0.f, 5.f}, 5.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FLOAT_EQ(terrain.heightAt(c.point), c.height);
  }
}

TEST_F(TerrainTest, MovingTheObjectMovesTheGround) {
  host::Terrain& terrain = slopedTerrain();
  // Moved after the heights were set, so the position must be read at query time. The far corner
  // becomes 10 - 2 = 8.
  terrain.transform().setPosition({0.f, -2.f, 0.f});
  EXPECT_FLOAT_EQ(terrain.heightAt({0.f, 0.f, 0.f}), -2.f);
  EXPECT_FLOAT_EQ(terrain.heightAt({10.f, 0.f, 20.f}), 8.f);
}

TEST_F(TerrainTest, WithoutSamplesTheGroundIsFlatAtTheObjectsHeight) {
  host::GameObject& object = world.createObject("Terrain");
  object.transform().setPosition({0.f, 3.5f, 0.f});
  EXPECT_FLOAT_EQ(object.addComponent<host::Terrain>().heightAt({42.f, 0.f, -7.f}), 3.5f);
}

TEST_F(TerrainTest, RefusesHeightsThatDoNotFitTheGrid) {
  auto& terrain = world.createObject("Terrain").addComponent<host::Terrain>();
  // In turn: three heights for four samples, a single column, no width, and a negative depth.
  EXPECT_THROW(terrain.setHeights(10.f, 10.f, 2, 2, {0.f, 1.f, 2.f}), std::invalid_argument);
  EXPECT_THROW(terrain.setHeights(10.f, 10.f, 1, 4, {0.f, 1.f, 2.f, 3.f}), std::invalid_argument);
  EXPECT_THROW(terrain.setHeights(0.f, 10.f, 2, 2, {0.f, 1.f, 2.f, 3.f}), std::invalid_argument);
  EXPECT_THROW(terrain.setHeights(10.f, -1.f, 2, 2, {0.f, 1.f, 2.f, 3.f}), std::invalid_argument);
  // A refused grid leaves the ground as it was.
  EXPECT_FLOAT_EQ(terrain.heightAt({1.f, 0.f, 1.f}), 0.f);
}

}  // namespace
