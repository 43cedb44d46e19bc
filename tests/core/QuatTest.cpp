/*
 * Pins down the conventions of the quaternion type: which way a positive angle turns, the order in
 * which a product applies its operands, and which arc interpolation follows. Many checks rotate a
 * known vector and compare where it lands within a small tolerance, so they depend on the rotation
 * and not on how its components are stored. Exact equality is kept for degenerate inputs that must
 * give identity and for a step that reaches its target.
 */
#include <gtest/gtest.h>

#include <utility>

#include "core/Quat.hpp"

namespace {

using core::Quat;
using core::Vec3;

::testing::AssertionResult near(const Vec3& actual, const Vec3& expected, float eps = 1e-5f) {
  // Returning an AssertionResult instead of a bool lets EXPECT_TRUE print both vectors on failure.
  if (core::approxEqual(actual, expected, eps)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "got (" << actual.x << ", " << actual.y << ", " << actual.z << ") expected (" << expected.x
         << ", " << expected.y << ", " << expected.z << ")";
}

struct TurnCase {
  float degrees;
  Vec3 axis;
  Vec3 input;
  Vec3 expected;
};

TEST(Quat, AngleAxisTurnsClockwiseLookingAlongTheAxis) {
  // A positive quarter turn about up takes forward to right, and a negative one takes it to left.
  // A zero axis gives no rotation, whatever the angle.
  const TurnCase cases[] = {
      {90, Vec3::up(), Vec3::forward(), Vec3::right()},
      {90, Vec3::right(), Vec3::forward(), Vec3::down()},
      {90, Vec3::forward(), Vec3::right(), Vec3::up()},
      {-90, Vec3::up(), Vec3::forward(), Vec3::left()},
      {180, Vec3::up(), Vec3::right(), Vec3::left()},
      {90, {0, 5, 0}, Vec3::forward(), Vec3::right()},  // axis length does not matter
      {45, Vec3::zero(), Vec3::forward(), Vec3::forward()},
  };
  for (const TurnCase& c : cases) {
    EXPECT_TRUE(near(Quat::angleAxis(c.degrees, c.axis) * c.input, c.expected)) << c.degrees;
  }
}

TEST(Quat, ProductAppliesRightOperandFirst) {
  const Quat yaw = Quat::angleAxis(90, Vec3::up());
  const Quat pitch = Quat::angleAxis(90, Vec3::right());
  // Pitch comes first and takes forward to down, which yaw about up leaves alone. In the swapped
  // product, yaw takes forward to right, the pitch axis itself, so pitch changes nothing.
  EXPECT_TRUE(near((yaw * pitch) * Vec3::forward(), Vec3::down()));
  EXPECT_TRUE(near((pitch * yaw) * Vec3::forward(), Vec3::right()));
  const Vec3 v{0.3f, -1.2f, 2.5f};
  EXPECT_TRUE(near((yaw * pitch) * v, yaw * (pitch * v)));
}

TEST(Quat, InverseUndoesRotation) {
  const Quat q = Quat::angleAxis(73, {1, 2, -3});
  const Vec3 v{0.3f, -1.2f, 2.5f};
  EXPECT_TRUE(near(q.inverse() * (q * v), v));
  EXPECT_TRUE(core::approxEqual(q * q.inverse(), Quat::identity()));
  // Merely negating x, y and z would give nine times identity here, so the inverse has to divide
  // by the squared length.
  const Quat scaled{q.x * 3, q.y * 3, q.z * 3, q.w * 3};
  EXPECT_TRUE(core::approxEqual(scaled * scaled.inverse(), Quat::identity()));
}

TEST(Quat, NormalizedHasUnitLengthAndZeroGivesIdentity) {
  const Quat q = Quat{1, 2, 3, 4}.normalized();
  EXPECT_NEAR(Quat::dot(q, q), 1.0f, 1e-6f);
  // Dividing by a zero length would give NaN components; identity is returned instead.
  EXPECT_EQ(Quat({0, 0, 0, 0}).normalized(), Quat::identity());
}

TEST(Quat, AngleBetweenRotations) {
  const Quat a = Quat::angleAxis(30, Vec3::up());
  const Quat b = Quat::angleAxis(100, Vec3::up());
  EXPECT_NEAR(Quat::angle(a, b), 70.0f, 1e-3f);
  EXPECT_NEAR(Quat::angle(b, a), 70.0f, 1e-3f);
  // A quaternion and its negation are the same rotation, so the angle between them is zero.
  const Quat negated{-a.x, -a.y, -a.z, -a.w};
  EXPECT_NEAR(Quat::angle(a, negated), 0.0f, 1e-3f);
  // 270 degrees one way is 90 the other way, and the smaller angle is reported.
  EXPECT_NEAR(Quat::angle(Quat::identity(), Quat::angleAxis(270, Vec3::right())), 90.0f, 1e-3f);
}

TEST(Quat, LookRotationPointsForwardAndKeepsUpUpright) {
  // None of these is vertical, so up can always lean to the upper side and right can stay level.
  // Their lengths differ, hence the normalized comparisons.
  const Vec3 directions[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 0}, {-2, 0.5f, 3}, {0, -1, 1}};
  for (const Vec3& d : directions) {
    SCOPED_TRACE(testing::Message() << "direction " << d.x << ", " << d.y << ", " << d.z);
    const Quat q = Quat::lookRotation(d);
    EXPECT_TRUE(near(q * Vec3::forward(), d.normalized()));
    const Vec3 up = q * Vec3::up();
    EXPECT_NEAR(Vec3::dot(up, d.normalized()), 0.0f, 1e-5f);
    EXPECT_GT(up.y, 0.0f);
    EXPECT_NEAR((q * Vec3::right()).y, 0.0f, 1e-5f);  // no roll
  }
  EXPECT_TRUE(core::approxEqual(Quat::lookRotation(Vec3::forward()), Quat::identity()));
  // Straight up is parallel to the default up vector, which then can't fix the roll, so only the
  // forward axis is checked.
  EXPECT_TRUE(near(Quat::lookRotation(Vec3::up()) * Vec3::forward(), Vec3::up()));
  EXPECT_EQ(Quat::lookRotation(Vec3::zero()), Quat::identity());
  // A custom up: looking forward with up along right rolls the right axis onto down.
  EXPECT_TRUE(near(Quat::lookRotation(Vec3::forward(), Vec3::right()) * Vec3::right(), Vec3::down()));
}

TEST(Quat, FromToRotationTakesOneDirectionOntoAnother) {
  // Opposite directions have a zero cross product and so no single turning axis. Any half turn
  // that lands on the target passes, because only the rotated vector is compared.
  const std::pair<Vec3, Vec3> cases[] = {
      {Vec3::forward(), Vec3::right()}, {{1, 2, 3}, {-3, 0.5f, 1}}, {Vec3::up(), Vec3::down()},
      {Vec3::right(), Vec3::left()},    {{1, 1, 1}, {-2, -2, -2}},  {Vec3::up(), {0, 7, 0}},
  };
  for (const auto& [from, to] : cases) {
    SCOPED_TRACE(testing::Message() << "from " << from.x << ", " << from.y << ", " << from.z << " to " << to.x
                                    << ", " << to.y << ", " << to.z);
    EXPECT_TRUE(near(Quat::fromToRotation(from, to) * from.normalized(), to.normalized()));
  }
}

TEST(Quat, InterpolationFollowsTheShorterArc) {
  const Quat a = Quat::identity();
  const Quat b = Quat::angleAxis(90, Vec3::up());
  EXPECT_TRUE(core::approxEqual(Quat::slerp(a, b, 0.5f), Quat::angleAxis(45, Vec3::up())));
  EXPECT_TRUE(core::approxEqual(Quat::slerp(a, b, 2.0f), b));
  EXPECT_TRUE(core::approxEqual(Quat::slerpUnclamped(a, b, 2.0f), Quat::angleAxis(180, Vec3::up())));
  // Same rotation as b with opposite signs: a plain blend would take the long way round, yet
  // halfway must still be 45 degrees.
  const Quat bNegated{-b.x, -b.y, -b.z, -b.w};
  EXPECT_TRUE(core::approxEqual(Quat::slerp(a, bNegated, 0.5f), Quat::angleAxis(45, Vec3::up())));
  EXPECT_TRUE(core::approxEqual(Quat::lerp(a, bNegated, 0.5f), Quat::angleAxis(45, Vec3::up())));
  EXPECT_TRUE(core::approxEqual(Quat::lerp(a, b, -1.0f), a));
}

TEST(Quat, RotateTowardsStopsAtTarget) {
  const Quat target = Quat::angleAxis(90, Vec3::right());
  EXPECT_TRUE(core::approxEqual(Quat::rotateTowards(Quat::identity(), target, 30),
                                Quat::angleAxis(30, Vec3::right())));
  // The step exceeds the 90 degrees left, so the target itself comes back, exact to the last bit.
  EXPECT_EQ(Quat::rotateTowards(Quat::identity(), target, 500), target);
}

}  // namespace
