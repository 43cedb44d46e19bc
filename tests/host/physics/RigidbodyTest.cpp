/*
 * Checks how a single free body turns forces, torques, drag and spin into velocity and motion. The
 * fixture removes gravity and angular drag and makes one frame equal one physics step, so a change
 * in velocity comes from what the test applied. Tests push the body, read its velocity at once
 * where the mode acts immediately, then step the world and read again. No colliders are added, so
 * contacts play no part.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Euler.hpp"
#include "core/Quat.hpp"
#include "host/physics/Rigidbody.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using core::Vec3;
using Mode = host::Rigidbody::ForceMode;

class RigidbodyTest : public testing_support::WorldTest {
 protected:
  // Tests that need gravity or drag switch them back on themselves.
  RigidbodyTest() {
    frameTime = 0.02f;  // one physics step a frame
    body.useGravity = false;
    body.angularDrag = 0.f;
  }

  host::GameObject& object = world.createObject("Body");
  host::Rigidbody& body = object.addComponent<host::Rigidbody>();
};

struct ModeCase {
  const char* name;
  Mode mode;
  float velocityAtOnce;     // after adding 4 units to a body of mass/inertia 2
  float velocityAfterStep;  // after one physics step of 0.02 s
};
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class ForceModes : public RigidbodyTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(ForceModes, ForcesAndTorquesShareTheModesWithMassAndInertiaDividing) {
  body.mass = 2.f;
  body.inertia = 2.f;
  body.addForce({4, 0, 0}, GetParam().mode);
  body.addTorque({0, 4, 0}, GetParam().mode);
  // Before any step, the two continuous modes must have changed nothing, while the two instant
  // ones already show their full effect.
  EXPECT_FLOAT_EQ(body.velocity.x, GetParam().velocityAtOnce);
  EXPECT_FLOAT_EQ(body.angularVelocity.y, GetParam().velocityAtOnce);
  step();
  EXPECT_NEAR(body.velocity.x, GetParam().velocityAfterStep, 1e-6f);
  EXPECT_NEAR(body.angularVelocity.y, GetParam().velocityAfterStep, 1e-6f);
  step();  // a force acts over one step only
  EXPECT_NEAR(body.velocity.x, GetParam().velocityAfterStep, 1e-6f);
}

// With 4 units on a mass and inertia of 2: Force gives 4 / 2 * 0.02 = 0.04, Acceleration skips the
// division and gives 4 * 0.02 = 0.08, Impulse gives 4 / 2 = 2, and VelocityChange gives 4.
INSTANTIATE_TEST_SUITE_P(RigidbodyTest, ForceModes,
                         testing::Values(ModeCase{"Force", Mode::Force, 0.f, 0.04f},
                                         ModeCase{"Acceleration", Mode::Acceleration, 0.f, 0.08f},
                                         ModeCase{"Impulse", Mode::Impulse, 2.f, 2.f},
                                         ModeCase{"VelocityChange", Mode::VelocityChange, 4.f, 4.f}),
                         testing_support::CaseName());

TEST_F(RigidbodyTest, AngularVelocityTurnsTheBodyAboutItsAxis) {
  // A quarter turn a second about up, for one second: forward ends up right.
  body.addTorque({0, 3.14159265f / 2.f, 0}, Mode::VelocityChange);
  runFor(1.f);
  EXPECT_TRUE(core::approxEqual(object.transform().forward(), Vec3::right(), 1e-4f));
  // A pure torque must not shift the body.
  EXPECT_TRUE(core::approxEqual(object.transform().position(), Vec3::zero()));
}

TEST_F(RigidbodyTest, RelativeForcesAndTorquesActAlongTheBodysOwnAxes) {
  // The turn comes first because the relative calls use the rotation the body has when they are
  // made. Local (0, 0, 3) then becomes world (3, 0, 0), readable without a step since
  // VelocityChange acts at once.
  object.transform().setRotation(core::eulerToQuat(0, 90, 0));  // own forward is world right
  body.addRelativeForce({0, 0, 3}, Mode::VelocityChange);
  body.addRelativeTorque({0, 0, 2}, Mode::VelocityChange);
  EXPECT_TRUE(core::approxEqual(body.velocity, {3, 0, 0}));
  EXPECT_TRUE(core::approxEqual(body.angularVelocity, {2, 0, 0}));
}

TEST_F(RigidbodyTest, KinematicBodiesIgnoreForcesAndTorques) {
  body.isKinematic = true;
  // Gravity goes back on so that the test also shows a kinematic body does not fall.
  body.useGravity = true;
  body.addForce({1, 0, 0}, Mode::Impulse);
  body.addTorque({1, 0, 0}, Mode::Impulse);
  // Stepping gives any stored push a chance to show itself; the exact comparisons below hold only
  // if nothing moved the body.
  step(3);
  EXPECT_EQ(body.velocity, Vec3::zero());
  EXPECT_EQ(body.angularVelocity, Vec3::zero());
  EXPECT_EQ(object.transform().position(), Vec3::zero());
  EXPECT_EQ(object.transform().rotation(), core::Quat::identity());
}

TEST_F(RigidbodyTest, AngularDragSlowsTheSpin) {
  body.angularDrag = 0.5f;
  body.addTorque({0, 0, 1}, Mode::VelocityChange);
  runFor(1.f);
  // A drag of 0.5 over one second leaves about e^-0.5 = 0.61 of the spin. Applied per step as a
  // factor of 0.99, fifty steps leave 0.605, so the limits accept either way of integrating.
  EXPECT_LT(body.angularVelocity.z, 0.65f);
  EXPECT_GT(body.angularVelocity.z, 0.55f);
}

}  // namespace
