/*
 * Drops, slides, bounces and carries bodies in a simulated world and compares their motion with
 * what mechanics predicts. Each test starts on the fixture's floor, places its bodies, steps the
 * world and then reads positions, rotations or velocities back. Surfaces are given as materials on
 * the colliders, and their combine rule decides whose friction or bounciness counts in a contact.
 * Measurements are limits or tolerances rather than exact values, since the contacts are solved
 * step by step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Quat.hpp"
#include "host/core/World.hpp"
#include "host/physics/BoxCollider.hpp"
#include "host/physics/PhysicsMaterial.hpp"
#include "host/physics/Rigidbody.hpp"
#include "host/physics/SphereCollider.hpp"
#include "tests/host/physics/BounceTops.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using core::Vec3;
using Combine = host::PhysicsMaterial::Combine;

// Bodies on a wide floor whose top is at y 0.
class RigidbodyDynamics : public testing_support::WorldTest {
 protected:
  // The floor is one unit thick, so its centre lies at y -0.5 to bring the top to 0. A crate set
  // at y 0.5 in these tests then starts in touch with it.
  RigidbodyDynamics() {
    ground.transform().setPosition({0, -0.5f, 0});
    floor.size = {200, 1, 200};
  }

  host::Rigidbody& crate(Vec3 at, std::shared_ptr<const host::PhysicsMaterial> material = nullptr) {
    host::GameObject& object = world.createObject("Crate");
    object.transform().setPosition(at);
    object.addComponent<host::BoxCollider>().material = std::move(material);
    return object.addComponent<host::Rigidbody>();
  }

  // The one friction value fills both friction fields, and the one rule combines friction as well
  // as bounciness.
  static std::shared_ptr<const host::PhysicsMaterial> surface(float friction, float bounciness, Combine rule) {
    return std::make_shared<const host::PhysicsMaterial>(
        host::PhysicsMaterial{friction, friction, bounciness, rule, rule});
  }

  // Must stay declared before floor, whose initializer adds a component to this object; members
  // are built in order of declaration.
  host::GameObject& ground = world.createObject("Floor");
  host::BoxCollider& floor = ground.addComponent<host::BoxCollider>();
};

TEST_F(RigidbodyDynamics, ABoxRestingOnTheFloorStaysWithinAMillimetreForTenSeconds) {
  host::Rigidbody& box = crate({0, 0.5f, 0});
  const Vec3 rest = box.transform().position();
  float farthest = 0.f;
  float mostTurned = 0.f;
  for (int i = 0; i < 500; ++i) {
    step();
    // The largest deviation over the whole run is kept, so a box that jitters away and comes back
    // still fails.
    farthest = std::max(farthest, (box.transform().position() - rest).magnitude());
    mostTurned = std::max(mostTurned, core::Quat::angle(box.transform().rotation(), core::Quat::identity()));
  }
  EXPECT_LT(farthest, 0.001f);
  EXPECT_LT(mostTurned, 0.1f);
  EXPECT_TRUE(box.isSleeping()) << "a body at rest is let sleep";
}

// The stops flag picks the expectations: a box at rest after a predicted distance, or one still
// moving at its first speed.
struct SlideCase {
  const char* name;
  float friction;
  bool stops;
};
// GoogleTest finds this by argument lookup and prints the case's name in failures instead of its
// raw bytes.
void PrintTo(const SlideCase& c, std::ostream* os) { *os << c.name; }

class Slide : public RigidbodyDynamics, public testing::WithParamInterface<SlideCase> {};

TEST_P(Slide, FrictionStopsABoxSlidingOnTheFloor) {
  const SlideCase& c = GetParam();
  // Floor and box get the same friction, so the combined value is the case's own. With the minimum
  // rule, zero on both sides leaves no grip at all.
  floor.material = surface(c.friction, 0.f, Combine::Minimum);
  host::Rigidbody& box = crate({0, 0.5f, 0}, surface(c.friction, 0.f, Combine::Minimum));
  step();
  box.velocity = {5, 0, 0};
  runFor(3.f);
  if (c.stops) {
    EXPECT_LT(box.velocity.magnitude(), 0.05f);
    // Sliding friction of mu * g stops 5 m/s within v^2 / (2 mu g).
    const float reach = 25.f / (2.f * c.friction * 9.81f);
    // For friction 0.6 this is 25 / (2 * 0.6 * 9.81), about 2.12 units, with a quarter of that
    // allowed either way.
    EXPECT_NEAR(box.transform().position().x, reach, 0.25f * reach);
  } else {
    EXPECT_NEAR(box.velocity.x, 5.f, 0.05f);
    // Three seconds at 5 units a second make 15 units, and one unit is left as slack.
    EXPECT_GT(box.transform().position().x, 14.f);
  }
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.01f) << "on the floor all along";
}

INSTANTIATE_TEST_SUITE_P(RigidbodyDynamics, Slide,
                         testing::Values(SlideCase{"RoughFloor", 0.6f, true}, SlideCase{"IcyFloor", 0.f, false}),
                         testing_support::CaseName());

TEST_F(RigidbodyDynamics, ABouncyBallLosesHeightBounceByBounce) {
  host::GameObject& ball = world.createObject("Ball");
  ball.transform().setPosition({0, 5, 0});
  auto& shape = ball.addComponent<host::SphereCollider>();
  // The maximum rule lets the ball's 0.8 count even if the floor's own bounciness is lower.
  shape.material = surface(0.6f, 0.8f, Combine::Maximum);
  auto& body = ball.addComponent<host::Rigidbody>();
  const std::vector<float> tops = physics_tests::bounceTops(body, 400, [&] { step(); });
  // Has to be fatal, because the lines below read the first three tops.
  ASSERT_GE(tops.size(), 3u) << "it bounces again and again";
  EXPECT_GT(tops.front(), 2.f) << "most of the speed is kept";
  EXPECT_LT(tops.front(), 5.f);
  for (std::size_t i = 1; i < 3; ++i) EXPECT_LT(tops[i], tops[i - 1]) << "bounce " << i;

  // A floor and ball without bounce keep it on the floor.
  shape.material = surface(0.6f, 0.f, Combine::Minimum);
  // Place and velocity are both set again, or the speed left from the bouncing would alter the
  // second drop.
  ball.transform().setPosition({0, 5, 0});
  body.velocity = Vec3::zero();
  float highestAfterLanding = 0.f;
  bool landed = false;
  for (int i = 0; i < 200; ++i) {
    step();
    // Once set, the flag stays set. Heights count from the landing on; otherwise the drop from y 5
    // would itself be the maximum.
    landed = landed || ball.transform().position().y < 0.55f;
    if (landed) highestAfterLanding = std::max(highestAfterLanding, ball.transform().position().y);
  }
  EXPECT_TRUE(landed);
  EXPECT_LT(highestAfterLanding, 0.6f);
}

TEST_F(RigidbodyDynamics, FrozenAxesHoldTheBodyOnThem) {
  host::Rigidbody& box = crate({0, 3, 0});
  // Just y is frozen, so the push along x must still move the box: one unit a second for one
  // second ends at x 1. All rotation is frozen, so the spin of 2 about z must leave no turn.
  box.frozenPosition = {false, true, false};
  box.frozenRotation = {true, true, true};
  box.velocity = {1, 0, 0};
  box.angularVelocity = {0, 0, 2};
  runFor(1.f);
  EXPECT_NEAR(box.transform().position().y, 3.f, 1e-4f) << "no fall along a frozen axis";
  EXPECT_NEAR(box.transform().position().x, 1.f, 0.02f);
  EXPECT_LT(core::Quat::angle(box.transform().rotation(), core::Quat::identity()), 0.01f);
}

TEST_F(RigidbodyDynamics, AKinematicPlatformCarriesTheBoxOnIt) {
  host::GameObject& lift = world.createObject("Lift");
  // The lift's centre at 0.25 and height of 0.5 put its top at y 0.5, where the crate's underside
  // starts.
  lift.transform().setPosition({20, 0.25f, 0});
  lift.addComponent<host::BoxCollider>().size = {4, 0.5f, 4};
  lift.addComponent<host::Rigidbody>().isKinematic = true;
  host::Rigidbody& box = crate({20, 1.f, 0});
  runFor(0.5f);
  for (int i = 0; i < 100; ++i) {
    // The lift is moved by position alone and is given no velocity here. A hundred steps add 100 *
    // 0.02 = 2 up and 100 * 0.01 = 1 sideways, taking the box from (20, 1) to (21, 3).
    lift.transform().setPosition(lift.transform().position() + Vec3{0.01f, 0.02f, 0});
    step();
  }
  EXPECT_NEAR(box.transform().position().y, 3.f, 0.05f) << "lifted by two units";
  EXPECT_NEAR(box.transform().position().x, 21.f, 0.1f) << "and carried along by friction";
}

}  // namespace
