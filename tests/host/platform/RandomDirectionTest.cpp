/*
 * Checks how two random values between 0 and 1 become a point on the unit sphere. Scripted draws
 * pin the mapping at the poles and around the equator, and a seeded run then checks length and
 * spread over many draws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Vec3.hpp"
#include "host/platform/Random.hpp"
#include "host/platform/RandomDirection.hpp"
#include "tests/support/CaseName.hpp"

namespace host {
namespace {

struct DirectionCase {
  const char* name;
  float height;
  float turn;
  core::Vec3 expected;
};
void PrintTo(const DirectionCase& c, std::ostream* os) { *os << c.name; }

class ScriptedDirection : public testing::TestWithParam<DirectionCase> {};

TEST_P(ScriptedDirection, TheTwoValuesSetHeightAndTurn) {
  Random random;
  random.script({GetParam().height, GetParam().turn});
  EXPECT_TRUE(core::approxEqual(onUnitSphere(random), GetParam().expected, 1e-5f));
  // Nothing left over shows that one direction uses up both values.
  EXPECT_EQ(random.scriptedLeft(), 0u);
}

// Height 0 to 1 runs from y = -1 to y = 1, and turn goes from +x towards +z: 0.25 gives {0, 0, 1}.
// At the poles the turn has no effect.
INSTANTIATE_TEST_SUITE_P(RandomDirectionTest, ScriptedDirection,
                         testing::Values(DirectionCase{"Bottom", 0.f, 0.3f, {0, -1, 0}},
                                         DirectionCase{"Top", 1.f, 0.7f, {0, 1, 0}},
                                         DirectionCase{"RightOnTheEquator", 0.5f, 0.f, {1, 0, 0}},
                                         DirectionCase{"ForwardAQuarterTurnOn", 0.5f, 0.25f, {0, 0, 1}},
                                         DirectionCase{"LeftHalfWayRound", 0.5f, 0.5f, {-1, 0, 0}}),
                         testing_support::CaseName());

TEST(RandomDirectionTest, SeededDrawsAreUnitLongAndSpreadOverEveryOctant) {
  Random random(11);
  std::vector<int> perOctant(8, 0);
  for (int i = 0; i < 4000; ++i) {
    const core::Vec3 v = onUnitSphere(random);
    ASSERT_NEAR(v.magnitude(), 1.f, 1e-5f);
    // Packs the three signs into an index from 0 to 7: x adds 1, y adds 2, z adds 4, so (+, -, +)
    // counts in octant 5.
    ++perOctant[(v.x > 0 ? 1 : 0) + (v.y > 0 ? 2 : 0) + (v.z > 0 ? 4 : 0)];
  }
  // A uniform spread puts about 500 in each; a clumped one leaves some nearly empty.
  for (int octant = 0; octant < 8; ++octant) EXPECT_GT(perOctant[octant], 400) << "octant " << octant;
}

}  // namespace
}  // namespace host
