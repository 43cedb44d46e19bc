/*
 * Checks that a FixedJoint keeps two bodies in the relative placement they had when
 * setConnectedBody was called. The fixture joins a forearm and a hand; the tests move them by
 * impulses, transforms or contact with a floor and then compare the hand's pose in the forearm's
 * frame, or absolute positions, with what was held before. Kinematic bodies, a disabled joint and
 * a destroyed hand are covered too.
 */
#include <gtest/gtest.h>

#include "core/Euler.hpp"
#include "core/Quat.hpp"
#include "host/physics/BoxCollider.hpp"
#include "host/physics/FixedJoint.hpp"
#include "host/physics/Rigidbody.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using core::Vec3;

// A forearm leading and a hand held half a unit along the forearm's right axis.
class FixedJointTest : public testing_support::WorldTest {
 protected:
  FixedJointTest() {
    forearm.transform().setPosition({0, 5, 0});
    forearm.transform().setRotation(core::eulerToQuat(0, 0, 30));
    hand.transform().setPosition(forearm.transform().position() + forearm.transform().right() * 0.5f);
    hand.transform().setRotation(core::eulerToQuat(10, 20, 0));
    // Comes last because the joint takes the placement it will hold from where both objects stand
    // at this moment.
    joint.setConnectedBody(&handBody);
  }

  // The hand's placement in the forearm's frame.
  Vec3 handOffset() const { return forearm.transform().inverseTransformPoint(hand.transform().position()); }
  // The forearm's inverse takes its own rotation out, so a spin shared by the pair leaves this
  // value unchanged.
  core::Quat handTurn() const {
    return forearm.transform().rotation().inverse() * hand.transform().rotation();
  }

  // The order of these members matters: each is initialised from the fixture's world or from one
  // declared above it, before the constructor's body places them.
  host::GameObject& forearm = world.createObject("Forearm");
  host::Rigidbody& forearmBody = forearm.addComponent<host::Rigidbody>();
  host::GameObject& hand = world.createObject("Hand");
  host::Rigidbody& handBody = hand.addComponent<host::Rigidbody>();
  host::FixedJoint& joint = forearm.addComponent<host::FixedJoint>();
};

TEST_F(FixedJointTest, TheHandFallsWithTheSpinningForearmAndKeepsItsPlaceOnIt) {
  const Vec3 offset = handOffset();
  const core::Quat turn = handTurn();
  forearmBody.addTorque({3, 1, -2}, host::Rigidbody::ForceMode::Impulse);
  handBody.addForce({0, 50, 0}, host::Rigidbody::ForceMode::Impulse);  // held all the same
  runFor(1.f);
  EXPECT_LT(forearm.transform().position().y, 0.5f);
  EXPECT_TRUE(core::approxEqual(handOffset(), offset, 1e-4f));
  EXPECT_TRUE(core::approxEqual(handTurn(), turn, 1e-4f));
  // Its velocity is that of the point of the forearm it is held at, as its next move shows.
  const Vec3 before = hand.transform().position();
  // Read before the step, so that the distance covered in that frame can be compared with it. The
  // tolerance is a tenth of the speed, since gravity and the spin change the velocity meanwhile.
  const Vec3 velocity = handBody.velocity;
  step();
  const Vec3 moved = (hand.transform().position() - before) / frameTime;
  EXPECT_TRUE(core::approxEqual(moved, velocity, 0.1f * velocity.magnitude()));
  EXPECT_LT(velocity.y, -5.f);
}

TEST_F(FixedJointTest, AFreeForearmFollowsAKinematicHandAndTwoKinematicBodiesStayPut) {
  const Vec3 offset = handOffset();
  handBody.isKinematic = true;
  // Moved once it is kinematic, so the joint has to bring the free forearm to the hand and not
  // pull the hand back.
  hand.transform().setPosition({3, 2, 1});
  runFor(0.5f);
  EXPECT_TRUE(core::approxEqual(hand.transform().position(), {3, 2, 1}));
  EXPECT_TRUE(core::approxEqual(handOffset(), offset, 1e-4f));

  forearmBody.isKinematic = true;
  const Vec3 forearmAt = forearm.transform().position();
  // This breaks the held offset on purpose; with both ends kinematic the joint may correct
  // neither, hence the exact comparisons.
  hand.transform().setPosition({0, 0, 0});
  step();
  EXPECT_EQ(forearm.transform().position(), forearmAt);
  EXPECT_EQ(hand.transform().position(), Vec3::zero());
}

TEST_F(FixedJointTest, AJoinedPairComesToRestOnTheFloorTogether) {
  // The hand hangs half a unit below the forearm and reaches the floor first.
  forearm.transform().setRotation(core::Quat::identity());
  hand.transform().setPosition({0, 4.5f, 0});
  hand.transform().setRotation(core::Quat::identity());
  // Connecting again makes the joint hold the new placement instead of the one taken in the
  // constructor.
  joint.setConnectedBody(&handBody);
  forearm.addComponent<host::BoxCollider>().size = {1, 0.2f, 0.2f};
  hand.addComponent<host::BoxCollider>().size = {0.2f, 0.2f, 0.2f};
  auto& floor = world.createObject("Floor").addComponent<host::BoxCollider>();
  floor.size = {20, 1, 20};  // top at y 0.5
  runFor(3.f);
  // The floor's top at 0.5 plus the hand's half height of 0.1 gives 0.6, and the forearm is held
  // 0.5 above that.
  EXPECT_NEAR(hand.transform().position().y, 0.6f, 0.01f);
  EXPECT_NEAR(forearm.transform().position().y, 1.1f, 0.01f);
  EXPECT_NEAR(forearmBody.velocity.y, 0.f, 0.01f);
}

TEST_F(FixedJointTest, NothingIsHeldWhileTheJointIsOffOrAfterTheHandIsGone) {
  const Vec3 start = hand.transform().position();
  // Without gravity the hand could move only if the joint dragged it after the falling forearm, so
  // an unchanged position proves that the disabled joint does nothing.
  handBody.useGravity = false;
  joint.setEnabled(false);
  runFor(0.5f);
  EXPECT_EQ(hand.transform().position(), start);

  joint.setEnabled(true);
  world.destroy(hand);
  runFor(0.5f);
  EXPECT_EQ(joint.connectedBody(), nullptr);
  EXPECT_LT(forearm.transform().position().y, 5.f);
}

}  // namespace
