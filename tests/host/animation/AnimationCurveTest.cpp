/*
 * Checks how a curve of keys is evaluated: cubic Hermite segments between neighbouring keys,
 * constant values beyond the ends, and keys kept in time order. A key is written as time, value,
 * in tangent, out tangent.
 */
#include <gtest/gtest.h>

#include "host/animation/AnimationCurve.hpp"

namespace {

using host::AnimationCurve;
using host::Keyframe;

TEST(AnimationCurveTest, HoldsTheEndValuesOutsideItsKeys) {
  // The steep tangents would expose extrapolation: following the slope of 5 back to −10 would give
  // 3 − 55 = −52 instead of the held 3.
  const AnimationCurve curve{{1.f, 3.f, 5.f, 5.f}, {2.f, -1.f, 5.f, 5.f}};
  EXPECT_FLOAT_EQ(curve.evaluate(-10.f), 3.f);
  EXPECT_FLOAT_EQ(curve.evaluate(1.f), 3.f);
  EXPECT_FLOAT_EQ(curve.evaluate(2.f), -1.f);
  EXPECT_FLOAT_EQ(curve.evaluate(7.f), -1.f);
  EXPECT_FLOAT_EQ(AnimationCurve{}.evaluate(0.5f), 0.f);
}

TEST(AnimationCurveTest, FlatTangentsEaseBetweenTheKeys) {
  const AnimationCurve curve{{0.f, 0.f, 0.f, 0.f}, {2.f, 1.f, 0.f, 0.f}};
  struct Case {
    float time;
    float value;
  };
  // The smooth step 3s² − 2s³ over the segment.
  for (const Case c : {Case{0.5f, 0.15625f}, Case{1.f, 0.5f}, Case{1.5f, 0.84375f}}) {
    // The fraction s is time / 2, so time 0.5 gives s = 0.25 and 3 × 0.0625 − 2 × 0.015625 =
    // 0.15625.
    EXPECT_NEAR(curve.evaluate(c.time), c.value, 1e-6f) << c.time;
  }
}

TEST(AnimationCurveTest, TangentsScaleWithTheSegmentLength) {
  // Matching tangents of slope 1 on a segment of length 4 make the straight line y = t.
  const AnimationCurve line{{0.f, 0.f, 1.f, 1.f}, {4.f, 4.f, 1.f, 1.f}};
  // Tangents must be multiplied by the length 4. Left unscaled, they would give about 0.72 at t =
  // 1 instead of 1.
  for (float t : {0.5f, 1.f, 2.5f, 3.9f}) EXPECT_NEAR(line.evaluate(t), t, 1e-5f) << t;
}

TEST(AnimationCurveTest, UsesTheOutTangentOfTheLeftKeyAndTheInTangentOfTheRightOne) {
  // The middle key has different in and out tangents, so swapping them would change both
  // midpoints.
  const AnimationCurve curve{{0.f, 1.f, 0.f, 0.f}, {0.6f, 0.7f, -1.8f, -1.2f}, {1.f, 0.f, 0.f, 0.f}};
  // Midpoints: (v0 + v1) / 2 + span / 8 × (out0 − in1).
  EXPECT_NEAR(curve.evaluate(0.3f), 0.85f + 0.075f * 1.8f, 1e-5f);
  EXPECT_NEAR(curve.evaluate(0.8f), 0.35f + 0.05f * -1.2f, 1e-5f);
}

TEST(AnimationCurveTest, KeysAddedOutOfOrderAreSortedByTime) {
  AnimationCurve curve;
  curve.addKey({1.f, 10.f, 0.f, 0.f});
  curve.addKey({0.f, 0.f, 0.f, 0.f});
  curve.addKey({0.5f, 4.f, 0.f, 0.f});
  ASSERT_EQ(curve.keys().size(), 3u);
  // In insertion order this slot would hold the key at time 0.
  EXPECT_FLOAT_EQ(curve.keys()[1].time, 0.5f);
  EXPECT_FLOAT_EQ(curve.evaluate(0.5f), 4.f);
  EXPECT_FLOAT_EQ(curve.evaluate(0.f), 0.f);
}

}  // namespace
