/*
 * Simulates 2D bodies on a wide floor and compares where they end up with values worked out from
 * mechanics: sliding distance, shared momentum, inertia and drag. The fixture supplies the floor,
 * unit crates and surface materials; each test sets velocities, forces or limits, steps the world
 * and reads the body back. A step lasts 0.02 s, so step counts and seconds convert directly.
 * Tolerances leave room for the solver's contact skin and for stepwise integration.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "host/core/World.hpp"
#include "host/physics/BoxCollider2D.hpp"
#include "host/physics/CircleCollider2D.hpp"
#include "host/physics/EdgeCollider2D.hpp"
#include "host/physics/Physics.hpp"
#include "host/physics/PhysicsMaterial2D.hpp"
#include "host/physics/PolygonCollider2D.hpp"
#include "host/physics/Rigidbody2D.hpp"
#include "tests/host/physics/BounceTops.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using core::Vec2;
using core::Vec3;

// 2D bodies above a wide floor whose top is at y 0.
class Rigidbody2DDynamics : public testing_support::WorldTest {
 protected:
  // The members declared below are initialised before this body runs, so ground and floor already
  // exist here. A height of 1 centred at -0.5 puts the top at 0.
  Rigidbody2DDynamics() {
    ground.transform().setPosition({0, -0.5f, 0});
    floor.size = {200, 1};
  }

  // A unit box resting on the floor has its centre at y 0.5. The body is returned, and the
  // collider's material is left null when none is given.
  host::Rigidbody2D& crate(Vec3 at, std::shared_ptr<const host::PhysicsMaterial2D> material = nullptr) {
    host::GameObject& object = world.createObject("Crate");
    object.transform().setPosition(at);
    object.addComponent<host::BoxCollider2D>().material = std::move(material);
    return object.addComponent<host::Rigidbody2D>();
  }

  static std::shared_ptr<const host::PhysicsMaterial2D> surface(float friction, float bounciness) {
    return std::make_shared<const host::PhysicsMaterial2D>(host::PhysicsMaterial2D{friction, bounciness});
  }

  // Angle of the object's right axis in degrees, between -180 and 180. Full turns are therefore
  // lost, so it suits small rotations only.
  static float turnOf(const host::GameObject& object) {
    const Vec3 right = object.transform().right();
    return std::atan2(right.y, right.x) * 57.29578f;
  }

  host::GameObject& ground = world.createObject("Floor");
  // Must stay declared after ground, which its initialiser uses.
  host::BoxCollider2D& floor = ground.addComponent<host::BoxCollider2D>();
};

TEST_F(Rigidbody2DDynamics, ABoxRestingOnTheFloorStaysWithinAMillimetreForTenSeconds) {
  host::Rigidbody2D& box = crate({0, 0.5f, 0});
  runFor(0.5f);  // settles into the engine's contact skin
  const Vec3 rest = box.transform().position();
  float farthest = 0.f;
  float mostTurned = 0.f;
  // 500 steps of 0.02 s are the ten seconds. The largest deviation is kept, so a jitter that
  // returns to its start is caught too.
  for (int i = 0; i < 500; ++i) {
    step();
    farthest = std::max(farthest, (box.transform().position() - rest).magnitude());
    mostTurned = std::max(mostTurned, std::abs(turnOf(box.gameObject())));
  }
  EXPECT_LT(farthest, 0.001f);
  EXPECT_LT(mostTurned, 0.1f);
  EXPECT_LT(std::abs(rest.y - 0.5f), 0.02f) << "on the floor, not in it";
  EXPECT_TRUE(box.isSleeping()) << "a body at rest is let sleep";
}

struct Slide2DCase {
  const char* name;
  float friction;
  bool stops;
};
void PrintTo(const Slide2DCase& c, std::ostream* os) { *os << c.name; }

// Joins the shared floor fixture with the parameter interface, as the fixture itself takes no
// parameters.
class Slide2D : public Rigidbody2DDynamics, public testing::WithParamInterface<Slide2DCase> {};

TEST_P(Slide2D, FrictionStopsABoxSlidingOnTheFloor) {
  const Slide2DCase& c = GetParam();
  // Floor and box get the same friction, so an average or a geometric mean of the two is that
  // value again.
  floor.material = surface(c.friction, 0.f);
  host::Rigidbody2D& box = crate({0, 0.5f, 0}, surface(c.friction, 0.f));
  // Keeps the box flat, so all its energy goes into sliding and none into tipping.
  box.freezeRotation = true;
  // Lets the box make contact with the floor before it is pushed.
  step();
  box.velocity = {5, 0};
  runFor(3.f);
  if (c.stops) {
    EXPECT_LT(box.velocity.magnitude(), 0.05f);
    // Sliding friction of mu * g stops 5 units/s within v^2 / (2 mu g).
    const float reach = 25.f / (2.f * c.friction * 9.81f);
    // With friction 0.6 the reach is 25 / 11.772, about 2.12, and the box stops after some 0.85 s
    // of the 3 s run.
    EXPECT_NEAR(box.transform().position().x, reach, 0.25f * reach);
  } else {
    EXPECT_NEAR(box.velocity.x, 5.f, 0.05f);
    // Unbraked, 5 units/s for 3 s would cover 15.
    EXPECT_GT(box.transform().position().x, 14.f);
  }
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f) << "on the floor all along";
}

INSTANTIATE_TEST_SUITE_P(Rigidbody2DDynamics, Slide2D,
                         testing::Values(Slide2DCase{"RoughFloor", 0.6f, true}, Slide2DCase{"IcyFloor", 0.f, false}),
                         testing_support::CaseName());

TEST_F(Rigidbody2DDynamics, ABouncyBallLosesHeightBounceByBounce) {
  host::GameObject& ball = world.createObject("Ball");
  ball.transform().setPosition({0, 5, 0});
  auto& shape = ball.addComponent<host::CircleCollider2D>();
  shape.material = surface(0.4f, 0.8f);
  auto& body = ball.addComponent<host::Rigidbody2D>();
  // The stepping is passed in as a lambda because the helper has no access to the fixture. 400
  // steps are 8 s.
  const std::vector<float> tops = physics_tests::bounceTops(body, 400, [&] { step(); });
  // Must stop the test when it fails, since the first three tops are indexed below.
  ASSERT_GE(tops.size(), 3u) << "it bounces again and again";
  EXPECT_GT(tops.front(), 2.f) << "most of the speed is kept";
  EXPECT_LT(tops.front(), 5.f);
  for (std::size_t i = 1; i < 3; ++i) EXPECT_LT(tops[i], tops[i - 1]) << "bounce " << i;

  // Without bounce the ball stays on the floor.
  shape.material = surface(0.4f, 0.f);
  // The same ball is reused, so both place and velocity are reset after the material is swapped on
  // the live shape.
  ball.transform().setPosition({0, 5, 0});
  body.velocity = Vec2::zero();
  float highestAfterLanding = 0.f;
  bool landed = false;
  for (int i = 0; i < 200; ++i) {
    step();
    // Stays true once set, so a rebound above 0.55 still counts towards the highest point. The
    // resting centre is near 0.5.
    landed = landed || ball.transform().position().y < 0.55f;
    if (landed) highestAfterLanding = std::max(highestAfterLanding, ball.transform().position().y);
  }
  EXPECT_TRUE(landed);
  EXPECT_LT(highestAfterLanding, 0.6f);
}

// First y and rotation are locked, then x alone, to show that the locks can be changed on a moving
// body.
TEST_F(Rigidbody2DDynamics, FrozenAxesAndRotationHoldTheBody) {
  host::Rigidbody2D& box = crate({0, 3, 0});
  box.frozenPosition = {false, true};
  box.freezeRotation = true;
  box.velocity = {1, 0};
  box.angularVelocity = 90.f;
  runFor(1.f);
  EXPECT_NEAR(box.transform().position().y, 3.f, 1e-3f) << "no fall along a frozen axis";
  EXPECT_NEAR(box.transform().position().x, 1.f, 0.02f);
  EXPECT_NEAR(turnOf(box.gameObject()), 0.f, 0.01f);

  box.frozenPosition = {true, false};
  box.freezeRotation = false;
  // Set again so the second half does not depend on what the lock left of the spin. 90 degrees/s
  // for 0.5 s gives about 45.
  box.angularVelocity = 90.f;
  runFor(0.5f);
  EXPECT_NEAR(box.transform().position().x, 1.f, 1e-3f) << "held on its new axis";
  // Half a second of falling takes about 1.2 off the height of 3.
  EXPECT_LT(box.transform().position().y, 2.f) << "falling along the free one";
  EXPECT_GT(turnOf(box.gameObject()), 30.f) << "and turning";
}

TEST_F(Rigidbody2DDynamics, TorquesTurnTheBodyByItsInertiaAndAngularDragSlowsIt) {
  host::Rigidbody2D& box = crate({0, 5, 0});
  box.gravityScale = 0.f;
  box.angularDrag = 0.f;
  // A unit box of mass 1 turns about its centre with inertia 1/6.
  box.addTorque(1.f, host::Rigidbody2D::ForceMode2D::Impulse);
  step();
  // An angular impulse of 1 over inertia 1/6 gives 6 radians/s, about 344 degrees/s, the unit of
  // angularVelocity.
  EXPECT_NEAR(box.angularVelocity, 6.f * 57.29578f, 1.f);
  box.angularDrag = 5.f;
  const float before = box.angularVelocity;
  runFor(0.5f);
  EXPECT_LT(box.angularVelocity, before * 0.5f);
  EXPECT_GT(box.angularVelocity, 0.f);
}

// Guards against a query that steps the simulation to pick up new colliders and uses up the
// pending force on the way.
TEST_F(Rigidbody2DDynamics, AForceActsOverTheNextStepThoughAQueryComesFirst) {
  host::Rigidbody2D& box = crate({0, 5, 0});
  box.gravityScale = 0.f;
  step();
  box.velocity = {1, 0};
  box.addForce({100, 0});
  // A collider enabled since the step is found at once, the force waits for the step.
  host::GameObject& coin = world.createObject("Coin");
  coin.transform().setPosition({3, 5, 0});
  coin.addComponent<host::CircleCollider2D>();
  ASSERT_EQ(world.service<host::Physics>().overlapCircle({3, 5}, 0.1f).size(), 1u);
  EXPECT_EQ(box.velocity.x, 1.f);
  step();
  // With mass 1, a force of 100 for 0.02 s adds 2, so 1 becomes 3. The following step must not add
  // it again.
  EXPECT_NEAR(box.velocity.x, 1.f + 100.f * 0.02f, 1e-4f) << "a force acts over one physics step";
  step();
  EXPECT_NEAR(box.velocity.x, 1.f + 100.f * 0.02f, 1e-4f) << "and only one";
}

// NaN is put into a position, a spin and a velocity in turn. Any of these could spread through a
// shared solver, so a fourth, ordinary crate shows that the world still works.
TEST_F(Rigidbody2DDynamics, ABodyGivenNoNumberLeavesTheOthersMoving) {
  const float none = std::numeric_limits<float>::quiet_NaN();
  host::Rigidbody2D& lost = crate({none, 3, 0});
  host::Rigidbody2D& spinning = crate({5, 3, 0});
  spinning.angularVelocity = none;
  host::Rigidbody2D& rushing = crate({-5, 3, 0});
  rushing.velocity = {none, 0};
  host::Rigidbody2D& falling = crate({10, 3, 0});
  runFor(1.f);
  EXPECT_LT(falling.transform().position().y, 0.6f) << "fell to the floor";
  EXPECT_GT(falling.transform().position().y, 0.4f);
  for (const host::Rigidbody2D* body : {&lost, &spinning, &rushing}) {
    EXPECT_TRUE(std::isfinite(body->transform().position().y)) << body->name() << " is placed again";
  }
  auto& physics = world.service<host::Physics>();
  EXPECT_TRUE(physics.raycastAll2D({10, 5}, {none, -1}).empty()) << "a ray without a direction meets nothing";
  // Compares whole result lists at the centre of the spot where the fourth crate should lie.
  EXPECT_EQ(physics.overlapCircle({10, 0.5f}, none), physics.overlapCircle({10, 0.5f}, 0.f))
      << "a circle without a radius is a point";
}

TEST_F(Rigidbody2DDynamics, DragSlowsAFreeBody) {
  host::Rigidbody2D& box = crate({0, 5, 0});
  box.gravityScale = 0.f;
  box.drag = 1.f;
  box.velocity = {4, 0};
  runFor(1.f);
  // 1 / (1 + drag * step) kept per step over 50 steps of 0.02 s.
  EXPECT_NEAR(box.velocity.x, 4.f * std::pow(1.f / 1.02f, 50.f), 0.05f);
}

struct Push2DCase {
  const char* name;
  float movingMass;
  float restingMass;
};
void PrintTo(const Push2DCase& c, std::ostream* os) { *os << c.name; }

class Push2D : public Rigidbody2DDynamics, public testing::WithParamInterface<Push2DCase> {};

TEST_P(Push2D, ABoxRunningIntoAnotherSharesItsMomentumByTheirMasses) {
  const Push2DCase& c = GetParam();
  // No friction anywhere, so the floor takes no momentum from the pair.
  const auto ice = surface(0.f, 0.f);
  floor.material = ice;
  host::Rigidbody2D& moving = crate({-3, 0.5f, 0}, ice);
  host::Rigidbody2D& resting = crate({0, 0.5f, 0}, ice);
  for (host::Rigidbody2D* body : {&moving, &resting}) body->freezeRotation = true;
  moving.mass = c.movingMass;
  resting.mass = c.restingMass;
  step();
  // Scaled by the mass, so every case starts at 2 units/s. Both masses must be set before this
  // line.
  moving.addForce({2.f * c.movingMass, 0}, host::Rigidbody2D::ForceMode2D::Impulse);
  EXPECT_NEAR(moving.velocity.x, 2.f, 1e-5f) << "the impulse is divided by the mass";
  // The facing sides are 2 apart and meet after about 1 s, which leaves another second to settle
  // on one speed.
  runFor(2.f);
  // Without bounce they go on together at the speed that keeps the momentum.
  const float together = 2.f * c.movingMass / (c.movingMass + c.restingMass);
  // For masses 1 and 10 this is 2 / 11, about 0.18; for 10 and 1 it is 20 / 11, about 1.82; equal
  // masses share 1.
  EXPECT_NEAR(resting.velocity.x, together, 0.05f);
  EXPECT_NEAR(moving.velocity.x, together, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Rigidbody2DDynamics, Push2D,
                         testing::Values(Push2DCase{"LightIntoHeavy", 1.f, 10.f},
                                         Push2DCase{"HeavyIntoLight", 10.f, 1.f}, Push2DCase{"Equal", 2.f, 2.f}),
                         testing_support::CaseName());

TEST_F(Rigidbody2DDynamics, AnEdgeAndAConcavePolygonAreSolid) {
  host::GameObject& shelf = world.createObject("Shelf");
  shelf.transform().setPosition({-10, 3, 0});
  // An open line: a closing edge between its ends would lie at y 4 and hold the crate at 4.5
  // instead of 3.5.
  shelf.addComponent<host::EdgeCollider2D>().points = {{-2, 1}, {-2, 0}, {2, 0}, {2, 1}};
  host::Rigidbody2D& onShelf = crate({-10, 5, 0});
  // A U-shaped cup: a box dropped into it rests on its inner floor, not its hull's top.
  host::GameObject& cup = world.createObject("Cup");
  cup.transform().setPosition({10, 0, 0});
  cup.addComponent<host::PolygonCollider2D>().points = {{-2, 0}, {2, 0}, {2, 3}, {1.5f, 3}, {1.5f, 1}, {-1.5f, 1},
                                                        {-1.5f, 3}, {-2, 3}};
  // Its lower side starts at 3.5, above the rim at 3. Resting on the hull would leave it at 3.5,
  // on the inner floor at 1 it ends at 1.5.
  host::Rigidbody2D& inCup = crate({10, 4, 0});
  runFor(2.f);
  EXPECT_NEAR(onShelf.transform().position().y, 3.5f, 0.03f) << "on the tray's bottom line";
  EXPECT_NEAR(inCup.transform().position().y, 1.5f, 0.03f);
}

}  // namespace
