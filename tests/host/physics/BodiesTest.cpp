/*
 * Moves rigid bodies through the world's physics steps and checks where they end up, then queries
 * colliders with ray casts and sphere overlaps. The fixture's helpers build 2D floors and crates;
 * the tests place them, advance time with step() or runFor(), and compare with tolerances where
 * contacts leave a small gap. A floor one unit thick and centred at y -0.5 has its top at y 0,
 * which many expected heights rest on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/World.hpp"
#include "host/physics/BoxCollider.hpp"
#include "host/physics/BoxCollider2D.hpp"
#include "host/physics/CircleCollider2D.hpp"
#include "host/physics/LayerMask.hpp"
#include "host/physics/Physics.hpp"
#include "host/physics/Rigidbody.hpp"
#include "host/physics/Rigidbody2D.hpp"
#include "host/physics/SphereCollider.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using core::Vec2;
using core::Vec3;

// Bodies that move, rest on solid colliders and are found by ray casts and overlaps.
class Bodies : public testing_support::WorldTest {
 protected:
  // Makes a box turned by `degrees` about z, with no body, so it stays where it is put. The
  // collider is returned so that a test can turn it into a trigger or give its object a body.
  host::BoxCollider2D& floor2D(Vec3 position, Vec2 size, float degrees = 0.f) {
    host::GameObject& floor = world.createObject("Floor");
    floor.transform().setPosition(position);
    floor.transform().setEulerAngles({0, 0, degrees});
    auto& box = floor.addComponent<host::BoxCollider2D>();
    box.size = size;
    return box;
  }
  // Makes a box of the collider's default size with a body that falls. Its half height is 0.5, so
  // a crate at rest on a top at y 0 has its centre at y 0.5.
  host::Rigidbody2D& crate2D(Vec3 position) {
    host::GameObject& crate = world.createObject("Crate");
    crate.transform().setPosition(position);
    crate.addComponent<host::BoxCollider2D>();
    return crate.addComponent<host::Rigidbody2D>();
  }
  host::Physics& physics() { return world.service<host::Physics>(); }
};

TEST_F(Bodies, A2DBodyFallsUnderScaledGravityAndTakesImpulsesByMass) {
  auto& body = world.createObject("Stone").addComponent<host::Rigidbody2D>();
  body.mass = 2.f;
  body.gravityScale = 0.5f;
  // An impulse changes the velocity at once by impulse over mass, here {4, 2} / 2 = {2, 1}, with
  // no step needed.
  body.addForce({4, 2}, host::Rigidbody2D::ForceMode2D::Impulse);
  EXPECT_TRUE(core::approxEqual(body.velocity, {2, 1}));
  runFor(1.f);
  // Gravity at half scale takes 0.5 * 9.81 = 4.905 off the upward speed of 1 within the second,
  // while x keeps its speed of 2 and covers 2 units.
  EXPECT_NEAR(body.velocity.y, 1.f - 0.5f * 9.81f, 1e-3f);
  EXPECT_NEAR(body.transform().position().x, 2.f, 1e-3f);

  body.velocity = Vec2::zero();
  body.gravityScale = 0.f;
  body.addForce({100, 0});  // a force acts over one physics step only
  step();
  // The force of 100 on a mass of 2 accelerates by 50, which over one physics step of 0.02 s
  // leaves a velocity of 1.
  EXPECT_NEAR(body.velocity.x, 100.f / 2.f * 0.02f, 1e-4f);
}

TEST_F(Bodies, A2DBodyComesToRestOnTheFloorAndStaysInContact) {
  floor2D({0, -0.5f, 0}, {20, 1});
  auto& crate = crate2D({0, 3, 0});
  runFor(2.f);
  // The engine keeps a skin of about 2 cm between resting polygons.
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(crate.velocity.y, 0.f, 0.5f);
  const float rest = crate.transform().position().y;
  runFor(1.f);
  EXPECT_NEAR(crate.transform().position().y, rest, 1e-3f) << "resting, not sinking";
}

TEST_F(Bodies, A2DBodyPushedSidewaysClimbsASlope) {
  floor2D({0, 0, 0}, {20, 1}, 20.f);
  auto& crate = crate2D({-3, 1, 0});
  // Lets the crate drop onto the slope before its start is noted, so that the fall does not count
  // against the climb.
  runFor(1.f);
  const Vec3 start = crate.transform().position();
  for (int i = 0; i < 50; ++i) {
    // Only x is written, afresh before each step, so the rise in y has to come from the contact
    // with the slope. At 20 degrees one unit along x lifts the crate by about 0.36.
    crate.velocity.x = 2.f;
    step();
  }
  const Vec3 end = crate.transform().position();
  EXPECT_GT(end.x, start.x + 0.5f);
  EXPECT_GT(end.y, start.y + 0.2f) << "pushed up the slope, not through it";
}

TEST_F(Bodies, AKinematicPlatformLiftsTheBodyOnIt) {
  auto& platform = floor2D({0, -0.5f, 0}, {4, 1});
  platform.gameObject().addComponent<host::Rigidbody2D>().isKinematic = true;
  auto& crate = crate2D({0, 0.6f, 0});
  runFor(0.5f);
  for (int i = 0; i < 50; ++i) {
    // The platform is moved through its transform, 50 times 0.02 = 1 unit. Its top goes from y 0
    // to y 1, which puts the crate on it at about 1.5.
    platform.transform().setPosition(platform.transform().position() + Vec3{0, 0.02f, 0});
    step();
  }
  EXPECT_NEAR(crate.transform().position().y, 1.5f, 0.05f);
}

TEST_F(Bodies, ATriggerVolumeDoesNotStopABodyAnotherMovingBodyDoes) {
  auto& zone = floor2D({0, -0.5f, 0}, {20, 1});
  zone.setTrigger(true);
  auto& carrier = crate2D({0, -5, 0});
  // Without gravity the carrier hovers at y -5 until something hits it, so the exact comparison
  // below works as a proof that nothing has. In the first second the crate falls about 4.9 units,
  // from 3 to about -1.9, still clear of the carrier's top at -4.5.
  carrier.gravityScale = 0.f;
  auto& crate = crate2D({0, 3, 0});
  runFor(1.f);
  EXPECT_LT(crate.transform().position().y, -0.5f) << "fell through the trigger volume";
  EXPECT_EQ(carrier.transform().position().y, -5.f) << "not reached yet";
  runFor(1.f);
  EXPECT_LT(carrier.transform().position().y, -5.f) << "the falling crate pushed it down";
  // Two crates that touch have their centres 1 apart; 0.95 leaves room for a slight overlap.
  EXPECT_GT(crate.transform().position().y, carrier.transform().position().y + 0.95f)
      << "and lies on it instead of passing through";
}

TEST_F(Bodies, TwoDimensionalRayCastsReportTheNearestHitAndItsDistance) {
  floor2D({0, -0.5f, 0}, {20, 1});
  host::GameObject& ball = world.createObject("Ball");
  ball.transform().setPosition({3, 2, 0});
  ball.addComponent<host::CircleCollider2D>().radius = 0.5f;
  host::GameObject& zone = world.createObject("Zone");
  zone.addComponent<host::BoxCollider2D>().setTrigger(true);
  // The zone reaches from y 1.5 to 2.5 and lies above the floor, so a ray down from y 4 meets it
  // first, after 1.5 units.
  zone.transform().setPosition({0, 2, 0});
  step();

  auto hit = physics().raycast2D({0, 4}, {0, -1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->name(), "Zone");
  EXPECT_FLOAT_EQ(hit->distance, 1.5f);
  // The last argument leaves triggers out, which uncovers the floor behind the zone. The direction
  // is 2 long, yet the distance is still 4, so it is measured in world units and not in multiples
  // of the direction.
  hit = physics().raycast2D({0, 4}, {0, -2}, 10.f, false);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->name(), "Floor");
  EXPECT_FLOAT_EQ(hit->distance, 4.f);
  EXPECT_TRUE(core::approxEqual(hit->normal, {0, 1}));
  hit = physics().raycast2D({3, 4}, {0, -1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->name(), "Ball");
  EXPECT_FLOAT_EQ(hit->distance, 1.5f);

  EXPECT_FALSE(physics().raycast2D({0, 4}, {0, -1}, 1.f)) << "too short";
  EXPECT_FALSE(physics().raycast2D({0, 4}, {0, 1})) << "pointing away";
  hit = physics().raycast2D({0, -0.2f}, {0, -1}, 0.2f);
  ASSERT_TRUE(hit) << "a ray starting inside a shape hits it";
  EXPECT_EQ(hit->distance, 0.f);
}

TEST_F(Bodies, A3DBodyRestsOnTheFloorAndPushesInItsOwnAxes) {
  host::GameObject& floor = world.createObject("Floor");
  floor.transform().setPosition({0, -0.5f, 0});
  floor.addComponent<host::BoxCollider>().size = {50, 1, 50};
  host::GameObject& hero = world.createObject("Hero");
  hero.transform().setPosition({0, 2, 0});
  hero.transform().setEulerAngles({0, 90, 0});  // forward is world +x
  hero.addComponent<host::SphereCollider>().radius = 0.5f;
  auto& body = hero.addComponent<host::Rigidbody>();
  runFor(2.f);
  EXPECT_NEAR(hero.transform().position().y, 0.5f, 0.01f);

  // The hero's own +z is world +x after its turn, so the push shows up along x. At the default
  // mass an impulse of 3 gives a speed of 3.
  body.addRelativeForce({0, 0, 3}, host::Rigidbody::ForceMode::Impulse);
  EXPECT_TRUE(core::approxEqual(body.velocity, {3, 0, 0}, 1e-4f));
  body.addRelativeForce({0, 5, 0}, host::Rigidbody::ForceMode::VelocityChange);
  EXPECT_NEAR(body.velocity.y, 5.f, 1e-4f);
  // In 0.1 s at 5 units a second, less gravity, the hero rises by about 0.45 from its rest at 0.5,
  // well past the 0.8 asked for.
  runFor(0.1f);
  EXPECT_GT(hero.transform().position().y, 0.8f) << "the jump leaves the floor";
}

TEST_F(Bodies, OverlapSphereKeepsToTheAskedLayers) {
  host::GameObject& ground = world.createObject("Ground");
  ground.addComponent<host::BoxCollider>();
  // Neither object is moved, so both boxes lie at the origin inside the sphere, and the layer mask
  // alone decides which are found.
  host::GameObject& water = world.createObject("Pond");
  water.setLayer(host::LayerMask::nameToLayer("Water"));
  water.addComponent<host::BoxCollider>();
  auto names = [&](host::LayerMask layers) {
    std::vector<std::string> found;
    for (host::Collider* collider : physics().overlapSphere({0, 0, 0}, 1.f, layers))
      found.push_back(collider->name());
    return found;
  };
  EXPECT_EQ(names(host::LayerMask::getMask({"Default"})), std::vector<std::string>{"Ground"});
  EXPECT_EQ(names(host::LayerMask::getMask({"Water"})), std::vector<std::string>{"Pond"});
  EXPECT_EQ(names(host::LayerMask::everything()), (std::vector<std::string>{"Ground", "Pond"}));
  // An unknown name adds no layer to the mask, so the query finds nothing rather than everything.
  EXPECT_TRUE(names(host::LayerMask::getMask({"No such layer"})).empty());
  EXPECT_EQ(host::LayerMask::nameToLayer("Default"), 0);
  EXPECT_EQ(host::LayerMask::nameToLayer("No such layer"), -1);
}

}  // namespace
