#include <gtest/gtest.h>

#include "core/Euler.hpp"
#include "core/Quat.hpp"
#include "host/physics/BoxCollider.hpp"
#include "host/physics/FixedJoint.hpp"
#include "host/physics/Rigidbody.hpp"
#include "host/platform/Random.hpp"
#include "impact/ElbowHandler.hpp"
#include "impact/PalmHandler.hpp"
#include "tests/impact/CharacterFixture.hpp"

namespace {

// A rigid body's default fastest spin, radians per second.
constexpr float fastestSpin = 7.f;

using core::Vec3;

// An arm: the elbow handler on the upper arm, the palm handler on the hand
// bone (with its own joint, collider and kinematic body), the physics-driven
// forearm and hand waiting inactive, and the arm's skins.
class ElbowTest : public impact_tests::CharacterTest {
 protected:
  ElbowTest() {
    forearmBone.transform().setPosition({1, 1.5f, 0});
    forearmBone.transform().setRotation(core::eulerToQuat(0, 0, -90));  // hanging down
    hand.transform().setPosition({1, 1, 0});
    hand.transform().setRotation(core::eulerToQuat(0, 30, 0));
    for (host::GameObject* piece : {&forearmPhys, &palmPhys}) {
      piece->addComponent<host::Rigidbody>();
      piece->setActive(false);
    }
    damagedArm.setActive(false);
    palm = &part<impact::PalmHandler>("Hand", [&](impact::PalmHandler& p) {
      p.palmSkins = {&palmSkin};
      p.damagedForearm = &damagedForearm;
      p.palmPhys = &palmPhys;
    });
    palm->gameObject().setParent(&forearmBone, false);
    palm->gameObject().transform().setPosition(hand.transform().position());
    palm->gameObject().transform().setRotation(hand.transform().rotation());
    palm->gameObject().addComponent<host::Rigidbody>().isKinematic = true;
    palm->gameObject().addComponent<host::FixedJoint>();
    elbow = &part<impact::ElbowHandler>("Elbow", [&](impact::ElbowHandler& e) {
      e.elbowLimb = &forearmBone;
      e.elbowPhys = &forearmPhys;
      e.palmPhys = &palmPhys;
      e.skinsToHide = {&armSkin, &sleeveSkin};
      e.damagedArm = &damagedArm;
      e.palmHandler = palm;
    });
    elbow->health = 2;  // damaged on the first hit, destroyed on the second
  }

  void hit() { elbow->ImpactHandler({1, 1.5f, 0}, {0, 0, 1}, {0, 0, -1}, false); }
  host::Rigidbody& body(host::GameObject& object) { return *object.getComponent<host::Rigidbody>(); }

  host::GameObject& forearmBone = child("ForearmBone");
  host::GameObject& hand = child("HandPlacement");
  host::GameObject& forearmPhys = world.createObject("ForearmPhys");
  host::GameObject& palmPhys = world.createObject("PalmPhys");
  host::GameObject& armSkin = child("ArmSkin");
  host::GameObject& sleeveSkin = child("SleeveSkin");
  host::GameObject& damagedArm = child("DamagedArm");
  host::GameObject& palmSkin = child("PalmSkin");
  host::GameObject& damagedForearm = child("DamagedForearm");
  impact::PalmHandler* palm = nullptr;
  impact::ElbowHandler* elbow = nullptr;
};

TEST_F(ElbowTest, TheDamagingHitShowsTheWoundedArmInPlaceOfTheFirstSkin) {
  hit();
  EXPECT_TRUE(damagedArm.activeSelf());
  EXPECT_FALSE(armSkin.activeSelf());
  EXPECT_TRUE(sleeveSkin.activeSelf());
  EXPECT_FALSE(forearmPhys.activeSelf());
  EXPECT_EQ(alive("Spurt").size(), 1u);
}

TEST_F(ElbowTest, TheDestroyingHitReleasesTheForearmWithTheHandJoinedAndSpinning) {
  hit();
  world.random().script({0.5f, 0.25f});  // the spin axis: forward
  hit();

  EXPECT_TRUE(forearmPhys.activeSelf());
  EXPECT_TRUE(core::approxEqual(forearmPhys.transform().position(), forearmBone.transform().position()));
  EXPECT_TRUE(core::approxEqual(forearmPhys.transform().rotation(), forearmBone.transform().rotation()));
  for (host::GameObject* gone : {&armSkin, &sleeveSkin, &damagedArm})
    EXPECT_FALSE(gone->activeSelf()) << gone->name();

  // DestroyPalm: the hand's skins hidden and its stand-in active.
  EXPECT_FALSE(palmSkin.activeSelf());
  EXPECT_FALSE(damagedForearm.activeSelf());
  EXPECT_TRUE(palmPhys.activeSelf());
  // ... placed a quarter unit along the forearm, facing back along it.
  const host::Transform& forearm = forearmPhys.transform();
  EXPECT_TRUE(
      core::approxEqual(palmPhys.transform().position(), forearm.position() - forearm.right() * 0.25f));
  EXPECT_TRUE(core::approxEqual(palmPhys.transform().forward(), -forearm.forward()));
  EXPECT_TRUE(core::approxEqual(palmPhys.transform().up(), -forearm.up()));
  // ... and joined to the forearm.
  auto* joint = forearmPhys.getComponent<host::FixedJoint>();
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->connectedBody(), &body(palmPhys));
  // The spin impulse turns the forearm about the scripted axis, divided by its
  // inertia at the next step and held to the fastest spin a body may have.
  step();
  const auto* spun = forearmPhys.getComponent<host::Rigidbody>();
  ASSERT_NE(spun, nullptr);
  const Vec3 spin = spun->angularVelocity;
  EXPECT_GT(Vec3::dot(spin.normalized(), Vec3::forward()), 0.9f);
  EXPECT_GT(spin.magnitude(), 1.f);
  EXPECT_LE(spin.magnitude(), fastestSpin + 1e-3f);
  EXPECT_TRUE(logged("ForearmPhys released with PalmPhys joined to it"));

  step();  // the hand bone loses its joint, collider and body at the end of the frame
  EXPECT_EQ(palm->gameObject().getComponent<host::FixedJoint>(), nullptr);
  EXPECT_EQ(palm->gameObject().getComponent<host::Collider>(), nullptr);
  EXPECT_EQ(palm->gameObject().getComponent<host::Rigidbody>(), nullptr);
}

TEST_F(ElbowTest, TheReleasedForearmAndHandFallUnderGravityAndStayJoined) {
  hit();
  hit();
  const Vec3 handInForearm = forearmPhys.transform().inverseTransformPoint(palmPhys.transform().position());
  const float startHeight = forearmPhys.transform().position().y;
  runFor(1.f);
  EXPECT_LT(forearmPhys.transform().position().y, startHeight - 4.f);
  EXPECT_LT(palmPhys.transform().position().y, startHeight - 4.f);
  EXPECT_TRUE(core::approxEqual(
      forearmPhys.transform().inverseTransformPoint(palmPhys.transform().position()), handInForearm, 0.01f))
      << "held by the joint within the engine's tolerance";
}

TEST_F(ElbowTest, WithTheHandAlreadyOffTheForearmIsReleasedAndSpunAlone) {
  palm->health = 1;
  palm->ImpactHandler({1, 1, 0}, {0, 0, 1}, {0, 0, -1}, false);
  ASSERT_TRUE(palmPhys.activeSelf());
  EXPECT_TRUE(core::approxEqual(palmPhys.transform().position(), {1, 1, 0}));
  step();
  palmSkin.setActive(true);  // a DestroyPalm from the elbow would hide it again
  const Vec3 handAt = palmPhys.transform().position();

  hit();
  hit();
  EXPECT_TRUE(forearmPhys.activeSelf());
  EXPECT_EQ(forearmPhys.getComponent<host::FixedJoint>(), nullptr);
  EXPECT_TRUE(palmSkin.activeSelf());
  EXPECT_EQ(palmPhys.transform().position(), handAt);
  EXPECT_TRUE(logged("ForearmPhys released"));
  step();
  const auto* spun = forearmPhys.getComponent<host::Rigidbody>();
  ASSERT_NE(spun, nullptr);
  EXPECT_NEAR(spun->angularVelocity.magnitude(), fastestSpin, 0.1f) << "spun alone as fast as a body may";
}

TEST_F(ElbowTest, AnElbowWithoutSkinsToHideIsDamagedWithoutFault) {
  elbow->skinsToHide.clear();
  hit();
  EXPECT_TRUE(damagedArm.activeSelf());
}

}  // namespace
