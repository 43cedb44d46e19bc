/*
 * Checks fixed and hinge joints between bodies with box colliders, from a single pair up to a
 * five-part rag doll. The fixture's part() makes the bodies; a joint is added to one object and
 * connected to the body of another, and the tests then push, move or release them. Whether a joint
 * holds is measured from the transforms, by recomputing an offset or an anchor point from both
 * sides, and for hinges also by the angle against the limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Euler.hpp"
#include "core/Quat.hpp"
#include "host/core/World.hpp"
#include "host/physics/BoxCollider.hpp"
#include "host/physics/FixedJoint.hpp"
#include "host/physics/HingeJoint.hpp"
#include "host/physics/Rigidbody.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using core::Vec3;

class JointTest : public testing_support::WorldTest {
 protected:
  // Makes a box-shaped body centred at `at`. The kinematic flag is set before any step runs, so a
  // kinematic part has no chance to fall first.
  host::Rigidbody& part(const std::string& name, Vec3 at, Vec3 size, bool kinematic = false) {
    host::GameObject& object = world.createObject(name);
    object.transform().setPosition(at);
    object.addComponent<host::BoxCollider>().size = size;
    auto& body = object.addComponent<host::Rigidbody>();
    body.isKinematic = kinematic;
    return body;
  }

  // The connected body's placement in the joint's frame.
  static Vec3 heldOffset(const host::Joint& joint) {
    // Undoes the joint object's position and rotation but not its scale, so the offset stays in
    // world units. The joint must have a connected body when this is called.
    const host::Transform& own = joint.transform();
    return own.rotation().inverse() * (joint.connectedBody()->transform().position() - own.position());
  }
};

TEST_F(JointTest, AFixedJointKeepsTheHandOnTheSpinningFallingForearm) {
  host::Rigidbody& forearm = part("Forearm", {0, 5, 0}, {1, 0.2f, 0.2f});
  forearm.transform().setRotation(core::eulerToQuat(0, 0, 30));
  // The forearm's half length of 0.5 and the hand's of 0.1 add up to 0.6, so the two boxes meet
  // end to end.
  host::Rigidbody& hand = part("Hand", forearm.transform().position() + forearm.transform().right() * 0.6f,
                               {0.2f, 0.2f, 0.2f});
  auto& joint = forearm.gameObject().addComponent<host::FixedJoint>();
  joint.setConnectedBody(&hand);
  const Vec3 offset = heldOffset(joint);
  const core::Quat turn = forearm.transform().rotation().inverse() * hand.transform().rotation();
  forearm.addTorque({0.3f, 0.1f, -0.2f}, host::Rigidbody::ForceMode::Impulse);
  runFor(1.f);
  EXPECT_LT(forearm.transform().position().y, 1.f) << "falls";
  EXPECT_TRUE(core::approxEqual(heldOffset(joint), offset, 0.01f));
  // Compares the hand's turn relative to the forearm with the one before the fall. The next check
  // asks for a spin of more than 5 degrees, so that this one cannot pass merely because nothing
  // turned.
  EXPECT_LT(core::Quat::angle(forearm.transform().rotation().inverse() * hand.transform().rotation(), turn), 1.f);
  EXPECT_GT(core::Quat::angle(forearm.transform().rotation(), core::eulerToQuat(0, 0, 30)), 5.f) << "and spins";

  // An impulse on the hand moves the pair: the joint shares it with the forearm.
  const float falling = forearm.velocity.y;
  // Gravity alone would only lower the forearm's vertical velocity, so a gain of more than 1 has
  // to reach it through the joint.
  hand.addForce({0, 8, 0}, host::Rigidbody::ForceMode::Impulse);
  step();
  EXPECT_GT(forearm.velocity.y, falling + 1.f);
  runFor(0.5f);
  EXPECT_TRUE(core::approxEqual(heldOffset(joint), offset, 0.03f));
}

TEST_F(JointTest, AFreeBodyHangsOnAKinematicOneAndNothingIsHeldOnceTheJointIsOff) {
  host::Rigidbody& holder = part("Holder", {0, 5, 0}, {0.5f, 0.5f, 0.5f}, true);
  host::Rigidbody& load = part("Load", {0, 4, 0}, {0.5f, 0.5f, 0.5f});
  auto& joint = holder.gameObject().addComponent<host::FixedJoint>();
  joint.setConnectedBody(&load);
  // The kinematic holder moves by {3, 1, 1} and the load is expected to follow by the same amount,
  // from {0, 4, 0} to {3, 5, 1}, still one unit below it.
  holder.transform().setPosition({3, 6, 1});
  runFor(1.f);
  EXPECT_TRUE(core::approxEqual(holder.transform().position(), {3, 6, 1})) << "game code moves the holder";
  EXPECT_TRUE(core::approxEqual(load.transform().position(), {3, 5, 1}, 0.02f)) << "the load hangs on it";

  joint.setEnabled(false);
  runFor(0.5f);
  EXPECT_LT(load.transform().position().y, 4.f) << "falls once let go";
  // Switched on again before the load is destroyed, so that it is an active joint that loses its
  // connected body.
  joint.setEnabled(true);
  world.destroy(load.gameObject());
  runFor(0.1f);
  EXPECT_EQ(joint.connectedBody(), nullptr);
  EXPECT_TRUE(core::approxEqual(holder.transform().position(), {3, 6, 1}));
}

TEST_F(JointTest, AHingeTurnsItsBodyOnlyAboutItsAxisWithinItsLimits) {
  // A door hinged on a fixed post (a joint on an object without a body), turning about up.
  host::GameObject& post = world.createObject("Post");
  post.transform().setPosition({0, 1, 0});
  // The door is 1 wide and centred 0.5 to the right of the post, which puts its left edge on the
  // hinge axis.
  host::Rigidbody& door = part("Door", {0.5f, 1, 0}, {1, 2, 0.1f});
  door.useGravity = false;
  auto& hinge = post.addComponent<host::HingeJoint>();
  hinge.setAxis(Vec3::up());
  hinge.setLimits(-30.f, 45.f);
  hinge.setConnectedBody(&door);
  struct Push {
    float torque;
    float limit;
  };
  // The second push starts where the first one left the door, near 45 degrees, and swings it
  // across the whole range to -30.
  for (const Push& push : {Push{5.f, 45.f}, Push{-5.f, -30.f}}) {
    SCOPED_TRACE("torque " + std::to_string(push.torque));
    // Both start beyond any angle the hinge can report, so the first step replaces them.
    float lowest = 1e9f;
    float highest = -1e9f;
    for (int i = 0; i < 100; ++i) {
      door.addTorque({0, push.torque, 0});
      step();
      lowest = std::min(lowest, hinge.angle());
      highest = std::max(highest, hinge.angle());
    }
    EXPECT_NEAR(hinge.angle(), push.limit, 3.f) << "pushed against its limit";
    // The limits may give by up to 3 degrees. The extremes are tracked at every step because the
    // final angle would not show an overshoot on the way.
    EXPECT_GT(lowest, -33.f);
    EXPECT_LT(highest, 48.f);
    // Half the door's width back along its right axis is the hinged edge, which must stay at the
    // post whatever the angle.
    EXPECT_TRUE(core::approxEqual(door.transform().position() - door.transform().right() * 0.5f, {0, 1, 0}, 0.02f))
        << "turning about the post";
  }
}

TEST_F(JointTest, ARagDollMadeNonKinematicFallsAsOneBodyHeldByItsJoints) {
  struct Limb {
    const char* name;
    Vec3 at;
    Vec3 size;
    Vec3 anchor;  // on the torso, in its local space
    Vec3 axis;
  };
  // The torso is centred at y 1, so the left arm's anchor {-0.3, 0.3, 0} is the world point {-0.3,
  // 1.3, 0}, the inner end of an arm 0.3 long centred at x -0.45. The leg anchors likewise lie at
  // y 0.7, the top of each leg. Arms turn about z, legs about x.
  const std::vector<Limb> limbs{{"LeftArm", {-0.45f, 1.3f, 0}, {0.3f, 0.15f, 0.15f}, {-0.3f, 0.3f, 0}, {0, 0, 1}},
                                {"RightArm", {0.45f, 1.3f, 0}, {0.3f, 0.15f, 0.15f}, {0.3f, 0.3f, 0}, {0, 0, 1}},
                                {"LeftLeg", {-0.15f, 0.4f, 0}, {0.15f, 0.6f, 0.15f}, {-0.15f, -0.3f, 0}, {1, 0, 0}},
                                {"RightLeg", {0.15f, 0.4f, 0}, {0.15f, 0.6f, 0.15f}, {0.15f, -0.3f, 0}, {1, 0, 0}}};
  host::Rigidbody& torso = part("Torso", {0, 1, 0}, {0.6f, 0.6f, 0.3f}, true);
  // The torso goes in first, so limb i is bodies[i + 1] while its hinge is joints[i]; the loops
  // below count on this shift.
  std::vector<host::Rigidbody*> bodies{&torso};
  std::vector<host::HingeJoint*> joints;
  for (const Limb& limb : limbs) {
    host::Rigidbody& body = part(limb.name, limb.at, limb.size, true);
    // The hinges all sit on the torso's object, one component for each limb, so the anchors and
    // axes are given in the torso's space.
    auto& joint = torso.gameObject().addComponent<host::HingeJoint>();
    joint.setAnchor(limb.anchor);
    joint.setAxis(limb.axis);
    joint.setLimits(-60.f, 60.f);
    joint.setConnectedBody(&body);
    bodies.push_back(&body);
    joints.push_back(&joint);
  }
  // Where each limb's end at the anchor sits, in the limb's own frame.
  std::vector<Vec3> anchorsOnLimbs;
  // Taken while the parts still stand in their starting pose, where the torso's and the limb's
  // anchor are the same point. After the fall both are mapped to world space again, and the gap
  // between them is the joint's error.
  for (std::size_t i = 0; i < limbs.size(); ++i) {
    const Vec3 anchorInWorld = torso.transform().transformPoint(limbs[i].anchor);
    anchorsOnLimbs.push_back(bodies[i + 1]->transform().inverseTransformPoint(anchorInWorld));
  }
  runFor(0.5f);
  EXPECT_TRUE(core::approxEqual(torso.transform().position(), {0, 1, 0})) << "kinematic: it stands";

  // Every body is released before the next step, so no limb is left hanging on a kinematic part.
  for (host::Rigidbody* body : bodies) body->isKinematic = false;
  torso.addTorque({0.2f, 0, 0.1f}, host::Rigidbody::ForceMode::Impulse);
  runFor(1.f);
  EXPECT_LT(torso.transform().position().y, -2.f) << "falls";
  for (std::size_t i = 0; i < limbs.size(); ++i) {
    SCOPED_TRACE(limbs[i].name);
    const host::Rigidbody& limb = *bodies[i + 1];
    EXPECT_LT(limb.transform().position().y, -2.f);
    const Vec3 onTorso = torso.transform().transformPoint(limbs[i].anchor);
    const Vec3 onLimb = limb.transform().transformPoint(anchorsOnLimbs[i]);
    EXPECT_LT((onTorso - onLimb).magnitude(), 0.03f) << "held at its joint";
    EXPECT_LT(std::abs(joints[i]->angle()), 63.f) << "within its limits";
  }
}

}  // namespace
