/*
 * Checks how an object's position, rotation and scale follow from its own local values and those
 * of its parents. The fixture builds two nested parents with different rotations, an offset each
 * and a scale, so that mixing up the order of these steps changes the numbers. The tests read
 * world values from local ones, write world values back, move an object between parents and shift
 * it along its own axes or the world's.
 */
#include <gtest/gtest.h>

#include "core/Euler.hpp"
#include "core/Quat.hpp"
#include "core/Vec3.hpp"
#include "host/core/World.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using core::Quat;
using core::Vec3;
using testing_support::WorldTest;

// Compares each coordinate on its own with a tolerance of 1e-4, since sines and cosines of 90
// degrees in float do not give exact zeros and ones.
void expectNear(const Vec3& actual, const Vec3& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class Transforms : public WorldTest {
 protected:
  // A parent turned 90 degrees about y, scaled by 2, at (10, 0, 0), under a
  // grandparent turned 90 degrees about z at (0, 5, 0).
  host::GameObject& grandparent = world.createObject("Grandparent");
  // Declared after `grandparent` because it is created under it and members are initialized in
  // this order.
  host::GameObject& parent = world.createObject("Parent", &grandparent);

  void SetUp() override {
    grandparent.transform().setLocalPosition({0.f, 5.f, 0.f});
    grandparent.transform().setLocalEulerAngles({0.f, 0.f, 90.f});
    parent.transform().setLocalPosition({10.f, 0.f, 0.f});
    parent.transform().setLocalEulerAngles({0.f, 90.f, 0.f});
    parent.transform().setLocalScale({2.f, 2.f, 2.f});
  }
};

TEST_F(Transforms, WorldPlacementComposesRotatedAndScaledParents) {
  host::GameObject& child = world.createObject("Child", &parent);
  child.transform().setLocalPosition({1.f, 0.f, 0.f});
  // Parent space: (1,0,0) scaled by 2, turned 90 about y -> (0,0,-2), plus (10,0,0) -> (10,0,-2).
  // Grandparent: turned 90 about z -> (0,10,-2), plus (0,5,0) -> (0,15,-2).
  expectNear(child.transform().position(), {0.f, 15.f, -2.f}, "position");
  expectNear(child.transform().lossyScale(), {2.f, 2.f, 2.f}, "scale");
  // The child has no rotation of its own, so its forward axis must equal the parent's.
  expectNear(child.transform().forward(), parent.transform().forward(), "forward");
  // Own axes follow both rotations: the parent's y turn, then the grandparent's z turn.
  const Quat expected = core::eulerToQuat(0.f, 0.f, 90.f) * core::eulerToQuat(0.f, 90.f, 0.f);
  EXPECT_TRUE(core::approxEqual(child.transform().rotation(), expected));

  // The child stores local values, so setting a world position has to undo both parents'
  // placement; reading it back checks that the two directions match.
  child.transform().setPosition({1.f, 2.f, 3.f});
  expectNear(child.transform().position(), {1.f, 2.f, 3.f}, "set world position reads back");
  expectNear(parent.transform().inverseTransformPoint(parent.transform().transformPoint({3.f, -1.f, 4.f})),
             {3.f, -1.f, 4.f}, "point round trip");
}

TEST_F(Transforms, ReparentingKeepsTheWorldPlacementOnRequestAndTheLocalOneOtherwise) {
  struct Case {
    const char* what;
    bool keepWorld;
  };
  for (const Case& c : {Case{"keep world", true}, Case{"keep local", false}}) {
    SCOPED_TRACE(c.what);
    host::GameObject& moved = world.createObject("Moved");
    moved.transform().setPosition({4.f, -3.f, 7.f});
    moved.transform().setRotation(core::eulerToQuat(30.f, 45.f, 60.f));
    // Three different factors show up any swap of axes. The parent's scale is the same on all
    // axes, so the world scale can be kept exactly, with a local scale of (1, 2, 3) under the
    // parent's 2.
    moved.transform().setLocalScale({2.f, 4.f, 6.f});
    moved.setParent(&parent, c.keepWorld);
    if (c.keepWorld) {
      expectNear(moved.transform().position(), {4.f, -3.f, 7.f}, "position");
      EXPECT_TRUE(core::approxEqual(moved.transform().rotation(), core::eulerToQuat(30.f, 45.f, 60.f)));
      expectNear(moved.transform().lossyScale(), {2.f, 4.f, 6.f}, "scale");
    } else {
      expectNear(moved.transform().localPosition(), {4.f, -3.f, 7.f}, "local position");
      expectNear(moved.transform().localScale(), {2.f, 4.f, 6.f}, "local scale");
    }
    // Leaves the parent with the world placement kept, so in the first case the object must be
    // back at its starting position after both moves.
    moved.setParent(nullptr, true);
    if (c.keepWorld) expectNear(moved.transform().position(), {4.f, -3.f, 7.f}, "back at the root");
  }
}

// The child starts at (0, 15, 0) and its forward axis is (0, 1, 0) in the world. The first call
// takes it to (0, 16, 0), a full unit in spite of the parent's scale of 2, and the second, along
// the world's z, to (0, 16, 1).
TEST_F(Transforms, TranslateInOwnAxesFollowsTheWorldRotationWithoutScale) {
  host::GameObject& child = world.createObject("Child", &parent);
  const Vec3 before = child.transform().position();
  child.transform().translate({0.f, 0.f, 1.f});
  expectNear(child.transform().position() - before, child.transform().forward(), "one unit forward");
  // With `false` the vector is taken in world axes, so the child's rotation no longer turns it.
  child.transform().translate({0.f, 0.f, 1.f}, false);
  expectNear(child.transform().position() - before, child.transform().forward() + Vec3{0.f, 0.f, 1.f},
             "then one unit along world z");
}

}  // namespace
