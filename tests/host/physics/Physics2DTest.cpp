/*
 * Checks 2D contacts and queries: the notifications that components receive, the details of a
 * collision, layer pairs that ignore each other, ray casts and circle overlaps. Journal2D
 * components sit beside the colliders and log each hook as text, so a test can compare the course
 * of events as a list of strings. The fixture makes colliders of any shape type and bodies without
 * gravity. Two parameterised suites repeat one test over several ways of crossing a volume or of
 * dropping out of contact.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/physics/BoxCollider2D.hpp"
#include "host/physics/CircleCollider2D.hpp"
#include "host/physics/Collision2D.hpp"
#include "host/physics/EdgeCollider2D.hpp"
#include "host/physics/LayerMask.hpp"
#include "host/physics/Physics.hpp"
#include "host/physics/PolygonCollider2D.hpp"
#include "host/physics/Rigidbody2D.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using core::Vec2;
using core::Vec3;

// Notes every 2D contact notification as "<hook>:<other's name>", and the last collision it heard.
class Journal2D : public host::Component {
 public:
  std::vector<std::string> notes;
  // A copy from the latest collision hook, stays and exits included; the trigger hooks leave it
  // alone.
  host::Collision2D lastCollision;

  void onTriggerEnter2D(host::Collider2D& other) override { note("triggerEnter", other); }
  void onTriggerStay2D(host::Collider2D& other) override { note("triggerStay", other); }
  void onTriggerExit2D(host::Collider2D& other) override { note("triggerExit", other); }
  void onCollisionEnter2D(const host::Collision2D& c) override { heard("collisionEnter", c); }
  void onCollisionStay2D(const host::Collision2D& c) override { heard("collisionStay", c); }
  void onCollisionExit2D(const host::Collision2D& c) override { heard("collisionExit", c); }

  // The notes without the stays.
  std::vector<std::string> changes() const {
    std::vector<std::string> found;
    for (const std::string& n : notes) {
      // Matches the whole note, including the other object's name, so an object in these tests
      // must not have "Stay" in its name.
      if (n.find("Stay") == std::string::npos) found.push_back(n);
    }
    return found;
  }

 private:
  void note(const std::string& hook, const host::Collider2D& other) { notes.push_back(hook + ":" + other.name()); }
  // c.gameObject is the other side of the contact: the ball's journal hears
  // "collisionEnter:Floor".
  void heard(const std::string& hook, const host::Collision2D& c) {
    notes.push_back(hook + ":" + c.gameObject->name());
    lastCollision = c;
  }
};

class Physics2D : public testing_support::WorldTest {
 protected:
  // Makes an object with one collider and no body. Tests set size, points or layer on the returned
  // shape and add a body where it has to move.
  template <class Shape>
  Shape& shape(const std::string& name, Vec3 at, bool trigger = false) {
    host::GameObject& object = world.createObject(name);
    object.transform().setPosition(at);
    auto& made = object.addComponent<Shape>();
    made.setTrigger(trigger);
    return made;
  }
  // With gravity off, the body moves only through its velocity, its transform or a contact, which
  // keeps positions predictable.
  host::Rigidbody2D& floating(host::Collider2D& collider) {
    auto& body = collider.gameObject().addComponent<host::Rigidbody2D>();
    body.gravityScale = 0.f;
    return body;
  }
  host::Physics& physics() { return world.service<host::Physics>(); }
};

// --- trigger contacts ------------------------------------------------------------------

class Visit2D;

// `travel` receives the test itself because each way of moving decides when time advances between
// its moves.
struct Visit2DCase {
  const char* name;
  // Brings the visitor from x = -5 through the volume at x = 0 to x = 5.
  std::function<void(Visit2D& test, host::Rigidbody2D& visitor)> travel;
};
// GoogleTest finds this overload through the argument's namespace and prints the case by name;
// without it the struct would be shown as raw bytes.
void PrintTo(const Visit2DCase& c, std::ostream* os) { *os << c.name; }

// The using declarations make these members public here, because the lambdas in visitCases are not
// members and have to call them from outside.
class Visit2D : public Physics2D, public testing::WithParamInterface<Visit2DCase> {
 public:
  using Physics2D::runFor;
  using Physics2D::step;
};

const Visit2DCase visitCases[] = {
    {"MovedByItsVelocity",
     [](Visit2D& test, host::Rigidbody2D& visitor) {
       // At 10 units a second, one second takes the visitor from x -5 to x 5.
       visitor.velocity = {10, 0};
       test.runFor(1.f);
     }},
    {"Teleported",
     [](Visit2D& test, host::Rigidbody2D& visitor) {
       // The volume reaches from x -1 to 1. The visitor has to rest inside it for some steps, as a
       // single jump from -5 to 5 would leave no step that finds it there.
       visitor.transform().setPosition({0.2f, 0, 0});
       test.runFor(0.1f);
       visitor.transform().setPosition({5, 0, 0});
       test.runFor(0.1f);
     }},
    {"KinematicFollowingItsObject",
     [](Visit2D& test, host::Rigidbody2D& visitor) {
       visitor.isKinematic = true;
       for (int i = 0; i < 50; ++i) {
         // 50 moves of 0.2 make up the 10 units, each followed by a step, so several steps find
         // the visitor inside the volume.
         visitor.transform().setPosition(visitor.transform().position() + Vec3{0.2f, 0, 0});
         test.step();
       }
     }},
};

TEST_P(Visit2D, TriggerEnterAndExitArriveOnceEachInOrderOnBothSides) {
  auto& volume = shape<host::BoxCollider2D>("Volume", {0, 0, 0}, true);
  volume.size = {2, 2};
  auto& volumeJournal = volume.gameObject().addComponent<Journal2D>();
  auto& visitor = shape<host::CircleCollider2D>("Visitor", {-5, 0, 0});
  auto& visitorJournal = visitor.gameObject().addComponent<Journal2D>();
  host::Rigidbody2D& body = floating(visitor);
  // One step with the two still apart, so that the contact comes from the travel and not from the
  // setup.
  step();
  GetParam().travel(*this, body);
  EXPECT_EQ(volumeJournal.changes(), (std::vector<std::string>{"triggerEnter:Visitor", "triggerExit:Visitor"}));
  EXPECT_EQ(visitorJournal.changes(), (std::vector<std::string>{"triggerEnter:Volume", "triggerExit:Volume"}));
  // With one entry and one exit among the volume's notes, the rest are stays.
  const auto stays = volumeJournal.notes.size() - 2;
  EXPECT_GT(stays, 0u) << "stays between the entry and the exit";
  // changes() drops the stays, so the first and last notes are checked here to show that the stays
  // fall between entry and exit.
  EXPECT_EQ(volumeJournal.notes.front(), "triggerEnter:Visitor");
  EXPECT_EQ(volumeJournal.notes.back(), "triggerExit:Visitor");
}

INSTANTIATE_TEST_SUITE_P(Physics2D, Visit2D, testing::ValuesIn(visitCases), testing_support::CaseName());

TEST_F(Physics2D, TwoCollidersWithoutABodyNeverMeet) {
  auto& volume = shape<host::BoxCollider2D>("Volume", {0, 0, 0}, true);
  auto& journal = volume.gameObject().addComponent<Journal2D>();
  // The coin overlaps the volume from the start; what keeps the journal empty is that neither
  // object has a Rigidbody2D.
  shape<host::CircleCollider2D>("Coin", {0.5f, 0, 0});
  step(3);
  EXPECT_TRUE(journal.notes.empty());
}

// --- collisions ------------------------------------------------------------------------

TEST_F(Physics2D, ACollisionTellsBothSidesThePointNormalAndRelativeVelocity) {
  auto& floor = shape<host::BoxCollider2D>("Floor", {0, -0.5f, 0});
  floor.size = {20, 1};
  auto& floorJournal = floor.gameObject().addComponent<Journal2D>();
  auto& ball = shape<host::CircleCollider2D>("Ball", {2, 1, 0});
  auto& ballJournal = ball.gameObject().addComponent<Journal2D>();
  auto& body = ball.gameObject().addComponent<host::Rigidbody2D>();
  body.velocity = {0, -4};
  while (floorJournal.notes.empty() && world.time().time() < 2.f) step();
  // The loop above ends at the first note or after 2 s of world time, so a missing contact fails
  // here instead of looping forever.
  ASSERT_EQ(floorJournal.changes(), std::vector<std::string>{"collisionEnter:Ball"});
  ASSERT_EQ(ballJournal.changes(), std::vector<std::string>{"collisionEnter:Floor"});

  const host::Collision2D& seenByBall = ballJournal.lastCollision;
  EXPECT_EQ(seenByBall.collider, &floor);
  EXPECT_EQ(seenByBall.rigidbody, nullptr) << "the floor has no body";
  EXPECT_TRUE(core::approxEqual(seenByBall.normal, {0, 1}, 1e-3f)) << "the floor's normal, towards the ball";
  // The ball touches straight below its centre at x 2, on the floor's top: -0.5 plus half the
  // height of 1 is y 0.
  EXPECT_NEAR(seenByBall.contactPoint.x, 2.f, 0.02f);
  EXPECT_NEAR(seenByBall.contactPoint.y, 0.f, 0.03f);
  // The ball starts downwards at 4 and gravity adds to that before the impact.
  EXPECT_LT(seenByBall.relativeVelocity.y, -4.f) << "the ball falling onto the floor";

  // The same contact told from the floor's side: collider and body are now the ball's, and the
  // normal and relative velocity change sign.
  const host::Collision2D& seenByFloor = floorJournal.lastCollision;
  EXPECT_EQ(seenByFloor.collider, &ball);
  EXPECT_EQ(seenByFloor.rigidbody, &body);
  EXPECT_TRUE(core::approxEqual(seenByFloor.normal, {0, -1}, 1e-3f));
  EXPECT_TRUE(core::approxEqual(seenByFloor.relativeVelocity, -seenByBall.relativeVelocity));

  // At 6 upwards the ball is still about 1.8 units up after half a second (6 * 0.5 less 9.81 *
  // 0.125), so one exit is expected and no second entry.
  body.velocity = {0, 6};
  runFor(0.5f);
  EXPECT_EQ(floorJournal.changes(), (std::vector<std::string>{"collisionEnter:Ball", "collisionExit:Ball"}));
}

// A way for a collider to drop out of its contacts without moving away. `leave` gets the world as
// well, since destroying an object goes through it.
struct Leave2DCase {
  const char* name;
  std::function<void(host::World& world, host::Collider2D& visitor)> leave;
};
void PrintTo(const Leave2DCase& c, std::ostream* os) { *os << c.name; }

class Leave2D : public Physics2D, public testing::WithParamInterface<Leave2DCase> {};

const Leave2DCase leaveCases[] = {
    {"Disabled", [](host::World&, host::Collider2D& visitor) { visitor.setEnabled(false); }},
    {"ObjectDeactivated", [](host::World&, host::Collider2D& visitor) { visitor.gameObject().setActive(false); }},
    {"Destroyed", [](host::World& world, host::Collider2D& visitor) { world.destroy(visitor.gameObject()); }},
};

// Moving apart brings an exit, but a collider that is switched off or destroyed ends its contacts
// silently. The test checks this for a trigger and for a solid wall at once.
TEST_P(Leave2D, ACollidersContactsEndWithoutAnExit) {
  auto& volume = shape<host::BoxCollider2D>("Volume", {0, 0, 0}, true);
  auto& volumeJournal = volume.gameObject().addComponent<Journal2D>();
  auto& wall = shape<host::BoxCollider2D>("Wall", {5, 0, 0});
  auto& wallJournal = wall.gameObject().addComponent<Journal2D>();
  auto& visitor = shape<host::BoxCollider2D>("Visitor", {0.5f, 0, 0});
  floating(visitor);
  // With half widths of 0.5 each and centres 0.8 apart, the box starts 0.2 inside the wall, and
  // its velocity towards the wall presses it on, so the contact exists from the start.
  auto& leaning = shape<host::BoxCollider2D>("Leaning", {4.2f, 0, 0});
  floating(leaning).velocity = {1, 0};
  runFor(0.5f);
  ASSERT_EQ(volumeJournal.changes(), std::vector<std::string>{"triggerEnter:Visitor"});
  ASSERT_EQ(wallJournal.changes(), std::vector<std::string>{"collisionEnter:Leaning"});
  // In the Destroyed case the visitor and the leaning box must be treated as gone from here on, so
  // the checks below use only the journals of the volume and the wall.
  GetParam().leave(world, visitor);
  GetParam().leave(world, leaning);
  // Gives a late exit time to arrive before the journals are compared again.
  runFor(0.5f);
  EXPECT_EQ(volumeJournal.changes(), std::vector<std::string>{"triggerEnter:Visitor"});
  EXPECT_EQ(wallJournal.changes(), std::vector<std::string>{"collisionEnter:Leaning"});
  EXPECT_EQ(volumeJournal.notes.back(), "triggerStay:Visitor") << "no stay after it left either";
}

INSTANTIATE_TEST_SUITE_P(Physics2D, Leave2D, testing::ValuesIn(leaveCases), testing_support::CaseName());

TEST_F(Physics2D, IgnoredLayerPairsPassThroughEachOther) {
  const int water = host::LayerMask::nameToLayer("Water");
  auto& floor = shape<host::BoxCollider2D>("Floor", {0, -0.5f, 0});
  floor.size = {20, 1};
  floor.gameObject().setLayer(water);
  auto& crate = shape<host::BoxCollider2D>("Crate", {0, 2, 0});
  auto& body = crate.gameObject().addComponent<host::Rigidbody2D>();
  // Layer 0 is "Default", the layer the crate keeps because none is set for it.
  EXPECT_FALSE(physics().getIgnoreLayerCollision2D(0, water));
  physics().ignoreLayerCollision2D(0, water);
  EXPECT_TRUE(physics().getIgnoreLayerCollision2D(water, 0)) << "both ways round";
  EXPECT_FALSE(physics().getIgnoreLayerCollision(0, water)) << "3D keeps its own matrix";
  runFor(1.f);
  EXPECT_LT(body.transform().position().y, -1.f) << "fell through the floor";

  // Passing false turns the pair's collisions back on.
  physics().ignoreLayerCollision2D(0, water, false);
  body.transform().setPosition({0, 2, 0});
  // After a second of free fall the crate moves at nearly 10 units a second; without this reset
  // the second drop would start at that speed.
  body.velocity = Vec2::zero();
  runFor(1.5f);
  EXPECT_NEAR(body.transform().position().y, 0.5f, 0.02f) << "stopped by it again";
}

// --- queries -------------------------------------------------------------------------

TEST_F(Physics2D, RaycastAllFindsEveryColliderNearestFirst) {
  auto& floor = shape<host::BoxCollider2D>("Floor", {0, -0.5f, 0});
  floor.size = {20, 1};
  shape<host::CircleCollider2D>("Ball", {0, 3, 0});
  shape<host::BoxCollider2D>("Fog", {0, 5, 0}, true);
  auto& ledge = shape<host::EdgeCollider2D>("Ledge", {0, 1, 0});
  // The points are relative to the object, so the ledge runs from x -1 to 1 at height y 1.
  ledge.points = {{-1, 0}, {1, 0}};
  auto& hidden = shape<host::PolygonCollider2D>("Hidden", {0, 7, 0});
  // Ray casts leave this layer out unless asked for it, so Hidden is missing from the first list
  // although it is the first thing in the ray's way.
  hidden.gameObject().setLayer(host::LayerMask::nameToLayer("Ignore Raycast"));
  step();

  auto names = [](const std::vector<host::RaycastHit2D>& hits) {
    std::vector<std::string> found;
    for (const host::RaycastHit2D& hit : hits) found.push_back(hit.collider->name());
    return found;
  };
  const std::vector<host::RaycastHit2D> hits = physics().raycastAll2D({0, 10}, {0, -1});
  ASSERT_EQ(names(hits), (std::vector<std::string>{"Fog", "Ball", "Ledge", "Floor"}));
  // Measured down from y 10: the fog's top is at 5.5, the ball's at 3.5, the ledge at 1 and the
  // floor's top at 0. The order must match the names above.
  const float distances[] = {4.5f, 6.5f, 9.f, 10.f};
  for (std::size_t i = 0; i < hits.size(); ++i) {
    SCOPED_TRACE(hits[i].collider->name());
    EXPECT_NEAR(hits[i].distance, distances[i], 1e-3f);
    EXPECT_TRUE(core::approxEqual(hits[i].point, {0, 10 - distances[i]}, 1e-3f));
    EXPECT_TRUE(core::approxEqual(hits[i].normal, {0, 1}, 1e-3f));
  }
  // The ray ends at y 2, so Ball at 6.5 counts while Ledge at 9 and Floor at 10 do not; Fog at 4.5
  // is within reach but is a trigger.
  EXPECT_EQ(names(physics().raycastAll2D({0, 10}, {0, -1}, 8.f, false)), (std::vector<std::string>{"Ball"}))
      << "no triggers, within 8 units";
  EXPECT_EQ(names(physics().raycastAll2D({0, 10}, {0, -1}, 20.f, true, host::LayerMask::everything())).front(),
            "Hidden")
      << "asked for every layer, the ray meets the one it ignores by default";
  EXPECT_TRUE(physics().raycastAll2D({0, 10}, {0, 1}).empty()) << "pointing away";
  // A zero vector cannot be scaled to unit length, so the query has to answer with no hits.
  EXPECT_TRUE(physics().raycastAll2D({0, 10}, {0, 0}).empty()) << "no direction";

  const auto inside = physics().raycast2D({0, 3.2f}, {1, 0});
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->collider->name(), "Ball") << "a ray starting inside a collider meets it where it starts";
  EXPECT_EQ(inside->distance, 0.f);
  // A hit at the ray's own start has no surface point to take a normal from; the result is the
  // reverse of the ray's direction, {1, 0} giving {-1, 0}.
  EXPECT_TRUE(core::approxEqual(inside->normal, {-1, 0}));
}

TEST_F(Physics2D, OverlapCircleFindsWhatItTouchesInTheOrderOfEnabling) {
  // Nearest distances from the origin are 0.9 for Box, 0.7 for Coin and Pond and 0.8 for Line, so
  // a circle of radius 1 touches all four and one of 0.5 touches none.
  shape<host::BoxCollider2D>("Box", {1.4f, 0, 0});
  shape<host::CircleCollider2D>("Coin", {-1.2f, 0, 0}, true);
  auto& line = shape<host::EdgeCollider2D>("Line", {0, 0.8f, 0});
  line.points = {{-3, 0}, {3, 0}};
  auto& far = shape<host::PolygonCollider2D>("Far", {0, -3, 0});
  auto& pond = shape<host::CircleCollider2D>("Pond", {0, -1.2f, 0});
  pond.gameObject().setLayer(host::LayerMask::nameToLayer("Water"));
  // Keeps the order in which the query returns its colliders. Box is expected before Coin although
  // Coin is nearer, because Box was enabled first.
  auto names = [&](Vec2 center, float radius, host::LayerMask layers) {
    std::vector<std::string> found;
    for (host::Collider2D* collider : physics().overlapCircle(center, radius, layers)) found.push_back(collider->name());
    return found;
  };
  // Nothing stepped yet: colliders count from their enabling.
  EXPECT_EQ(names({0, 0}, 1.f, host::LayerMask::everything()),
            (std::vector<std::string>{"Box", "Coin", "Line", "Pond"}));
  EXPECT_EQ(names({0, 0}, 1.f, host::LayerMask::getMask({"Water"})), std::vector<std::string>{"Pond"});
  EXPECT_EQ(names({0, 0}, 0.5f, host::LayerMask::everything()), std::vector<std::string>{})
      << "a smaller circle touches none";
  EXPECT_EQ(names({0, -3}, 0.1f, host::LayerMask::everything()), std::vector<std::string>{"Far"}) << "inside it";
  // No step follows, so disabling has to take effect on the very next query.
  far.setEnabled(false);
  EXPECT_TRUE(names({0, -3}, 0.1f, host::LayerMask::everything()).empty()) << "a disabled collider is gone";
}

}  // namespace
