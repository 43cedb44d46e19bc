/*
 * Pins down how Euler angles in degrees turn into a quaternion and back. A table of cases is run
 * through two parameterised tests, one for the rotation built and one for the angles read back,
 * and a broad sweep then checks the round trip. Different triples can describe the same rotation,
 * so the round trips compare rotations, while the table states which triple is expected.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Euler.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using core::Quat;
using core::Vec3;

// Difference of two angles in degrees, ignoring whole turns.
float angleGap(float a, float b) {
  // Taking the shorter way round makes 359 and 1 differ by 2, not 358, and 370 and 5 by 5.
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return std::fmin(d, 360.0f - d);
}

// The triple read back may differ from the one given. A pitch of 120 reads as {60, 180, 180}. At a
// pole, yaw and roll turn about the same line, so the roll is folded into the yaw and z reads 0:
// {90, 0, 40} gives yaw -40, read as 320, and {-90, 10, 20} gives yaw 30.
struct EulerCase {
  const char* name;
  Vec3 degrees;
  Vec3 readBack;  // the triple the rotation reads back as
  Vec3 forward;   // image of the forward axis, worked out by hand
  Vec3 up;        // image of the up axis, worked out by hand
};
// GoogleTest finds this overload by argument type and prints the case's name in place of its raw
// bytes.
void PrintTo(const EulerCase& c, std::ostream* os) { *os << c.name; }

// Ry(b) Rx(a) Rz(c) applied to forward is (sin b cos a, -sin a, cos b cos a).
const EulerCase kEulerCases[] = {
    {"identity", {0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {"pitch90", {90, 0, 0}, {90, 0, 0}, {0, -1, 0}, {0, 0, 1}},
    {"yaw90", {0, 90, 0}, {0, 90, 0}, {1, 0, 0}, {0, 1, 0}},
    {"roll90", {0, 0, 90}, {0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},
    {"compound",
     {30, 45, 60},
     {30, 45, 60},
     {0.612372f, -0.5f, 0.612372f},
     {-0.435596f, 0.433013f, 0.789149f}},
    {"negatives", {-30, -90, -45}, {330, 270, 315}, {-0.866025f, 0.5f, 0}, {0.353553f, 0.612372f, 0.707107f}},
    {"wholeTurns", {360, 360, 360}, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {"pitchPastPole", {120, 0, 0}, {60, 180, 180}, {0, -0.866025f, -0.5f}, {0, -0.5f, 0.866025f}},
    {"poleWithYaw", {90, 30, 0}, {90, 30, 0}, {0, -1, 0}, {0.5f, 0, 0.866025f}},
    {"poleWithRoll", {90, 0, 40}, {90, 320, 0}, {0, -1, 0}, {-0.642788f, 0, 0.766044f}},
    {"southPole", {270, 0, 0}, {270, 0, 0}, {0, 1, 0}, {0, 0, -1}},
    {"southPoleMixed", {-90, 10, 20}, {270, 30, 0}, {0, 1, 0}, {-0.5f, 0, -0.866025f}},
};

class EulerConvention : public testing::TestWithParam<EulerCase> {};

TEST_P(EulerConvention, BuildsZThenXThenYAboutFixedAxes) {
  const EulerCase& c = GetParam();
  const Quat q = core::eulerToQuat(c.degrees);

  // In a quaternion product the rightmost factor acts first, so this is roll, then pitch, then
  // yaw. Building it from single-axis turns gives a reference independent of the function under
  // test.
  const Quat composed = Quat::angleAxis(c.degrees.y, Vec3::up()) *
                        Quat::angleAxis(c.degrees.x, Vec3::right()) *
                        Quat::angleAxis(c.degrees.z, Vec3::forward());
  EXPECT_TRUE(core::approxEqual(q, composed, 1e-6f));

  const Vec3 forward = q * Vec3::forward();
  const Vec3 up = q * Vec3::up();
  EXPECT_TRUE(core::approxEqual(forward, c.forward, 1e-5f))
      << forward.x << ", " << forward.y << ", " << forward.z;
  EXPECT_TRUE(core::approxEqual(up, c.up, 1e-5f)) << up.x << ", " << up.y << ", " << up.z;
}

TEST_P(EulerConvention, ReadsBackCanonicalTripleInRange) {
  const EulerCase& c = GetParam();
  const Quat q = core::eulerToQuat(c.degrees);
  const Vec3 back = core::quatToEuler(q);

  for (const float angle : {back.x, back.y, back.z}) {
    EXPECT_GE(angle, 0.0f);
    EXPECT_LT(angle, 360.0f);
    // Negative zero passes the comparison with 0 above, so its sign is tested separately.
    EXPECT_FALSE(std::signbit(angle));
  }
  // Compared around the circle, since an expected 0 may come back as a value just under 360.
  EXPECT_LT(angleGap(back.x, c.readBack.x), 1e-4f) << back.x;
  EXPECT_LT(angleGap(back.y, c.readBack.y), 1e-4f) << back.y;
  EXPECT_LT(angleGap(back.z, c.readBack.z), 1e-4f) << back.z;
  EXPECT_TRUE(core::approxEqual(core::eulerToQuat(back), q, 1e-6f));
}

INSTANTIATE_TEST_SUITE_P(Cases, EulerConvention, testing::ValuesIn(kEulerCases),
                         testing_support::CaseName());

TEST(EulerRoundTrip, QuaternionSurvivesThroughEulerAngles) {
  // A sweep over the sphere plus the neighbourhood of both poles, where y and z blur.
  std::vector<Vec3> triples;
  // The steps give 17, 10 and 11 values, 1870 triples, and x falls exactly on -90 and 90 on the
  // way.
  for (float x = -180.0f; x <= 180.0f; x += 22.5f) {
    for (float y = -170.0f; y <= 190.0f; y += 40.0f) {
      for (float z = -160.0f; z <= 200.0f; z += 35.0f) {
        triples.push_back({x, y, z});
      }
    }
  }
  for (const float x :
       {89.9f, 89.999f, 89.99999f, 90.00001f, 90.01f, -89.9f, -89.9999f, 269.99f, 270.0001f}) {
    // Yaw and roll are both non-zero here, so an error in folding one into the other near a pole
    // changes the rotation and is noticed.
    triples.push_back({x, 37.0f, 81.0f});
    triples.push_back({x, -123.0f, 200.0f});
  }
  for (const Vec3& t : triples) {
    SCOPED_TRACE(testing::Message() << "from " << t.x << ", " << t.y << ", " << t.z);
    const Quat q = core::eulerToQuat(t);
    const Vec3 back = core::quatToEuler(q);
    ASSERT_TRUE(core::approxEqual(core::eulerToQuat(back), q, 2e-6f))
        << "from " << t.x << ", " << t.y << ", " << t.z << " read " << back.x << ", " << back.y << ", "
        << back.z;
    for (const float angle : {back.x, back.y, back.z}) {
      ASSERT_GE(angle, 0.0f);
      ASSERT_LT(angle, 360.0f);
    }
  }
}

TEST(EulerRoundTrip, UnnormalisedQuaternionReadsAsItsRotation) {
  const Quat q = core::eulerToQuat({30, 45, 60});
  // Scaling the four components alike leaves the rotation they stand for unchanged, so the same
  // angles must come back.
  const Quat doubled{q.x * 2, q.y * 2, q.z * 2, q.w * 2};
  const Vec3 back = core::quatToEuler(doubled);
  EXPECT_NEAR(back.x, 30.0f, 1e-4f);
  EXPECT_NEAR(back.y, 45.0f, 1e-4f);
  EXPECT_NEAR(back.z, 60.0f, 1e-4f);
}

}  // namespace
