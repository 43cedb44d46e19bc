/*
 * Runs a world through physics steps and checks which contact notifications reach which
 * components, in what order, and what ray and overlap queries return. Tests place colliders with
 * the fixture's helper, attach listeners that write strings into a journal, advance time, then
 * compare the journal with an exact list. Contacts are heard only once a step has run, while
 * several queries are made right after the colliders are created. Unless a test sets a size or
 * scale, the expected distances rest on boxes one unit wide and spheres of radius 0.5.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Euler.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/physics/BoxCollider.hpp"
#include "host/physics/BoxCollider2D.hpp"
#include "host/physics/CircleCollider2D.hpp"
#include "host/physics/Collision.hpp"
#include "host/physics/Collision2D.hpp"
#include "host/physics/MeshCollider.hpp"
#include "host/physics/Physics.hpp"
#include "host/physics/Rigidbody.hpp"
#include "host/physics/Rigidbody2D.hpp"
#include "host/physics/SphereCollider.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using core::Vec3;
using testing_support::WorldTest;

// Notes every contact notification as "<hook>:<other's tag>/<other's name>".
class ContactJournal : public host::Component {
 public:
  std::vector<std::string> notes;
  // Trigger and collision stays share this one counter, and 2D contacts do not add to it.
  int stays = 0;

  void onTriggerEnter(host::Collider& other) override { note("triggerEnter", other.gameObject()); }
  void onTriggerStay(host::Collider&) override { ++stays; }
  void onCollisionStay(const host::Collision&) override { ++stays; }
  void onTriggerExit(host::Collider& other) override { note("triggerExit", other.gameObject()); }
  // The collision carries its object as a pointer that is dereferenced unchecked, so each reported
  // collision must name one.
  void onCollisionEnter(const host::Collision& c) override { note("collisionEnter", *c.gameObject); }
  void onCollisionExit(const host::Collision& c) override { note("collisionExit", *c.gameObject); }
  void onTriggerEnter2D(host::Collider2D& other) override { note("triggerEnter2D", other.gameObject()); }
  void onTriggerExit2D(host::Collider2D& other) override { note("triggerExit2D", other.gameObject()); }
  void onCollisionEnter2D(const host::Collision2D& c) override { note("collisionEnter2D", *c.gameObject); }
  void onCollisionExit2D(const host::Collision2D& c) override { note("collisionExit2D", *c.gameObject); }

 private:
  // Tag and name are copied into the text at the moment of the call, so the note stays valid after
  // the other object is changed or destroyed.
  void note(const std::string& hook, const host::GameObject& other) {
    notes.push_back(hook + ":" + other.tag() + "/" + other.name());
  }
};

// Within these tests the bare name Physics means this fixture, which is why the service is spelled
// host::Physics.
class Physics : public WorldTest {
 protected:
  // Returns the collider, not the object, so callers reach further components through
  // gameObject(). The position is set before the collider is added, so the shape never exists at
  // another place. Solid unless a trigger is asked for.
  template <class Shape>
  Shape& body(const std::string& name, Vec3 position, bool trigger = false) {
    host::GameObject& object = world.createObject(name);
    object.transform().setPosition(position);
    auto& shape = object.addComponent<Shape>();
    shape.setTrigger(trigger);
    return shape;
  }
};

// The box ends at x 0.5. The sphere spans 4.5 to 5.5 at first, 0.3 to 1.3 after the first
// teleport, so it overlaps only in the middle phase.
TEST_F(Physics, TriggerVolumeReportsEntryAndExitWithTheOthersTagAndName) {
  auto& volume = body<host::BoxCollider>("Volume", {0, 0, 0}, true);
  auto& journal = volume.gameObject().addComponent<ContactJournal>();
  auto& player = body<host::SphereCollider>("Hero", {5, 0, 0});
  player.gameObject().setTag("Player");
  // Without gravity the hero stays where the test puts it, so the teleports alone decide the
  // overlap.
  player.gameObject().addComponent<host::Rigidbody>().useGravity = false;
  auto& playerJournal = player.gameObject().addComponent<ContactJournal>();

  step();
  EXPECT_TRUE(journal.notes.empty());
  player.transform().setPosition({0.8f, 0, 0});  // teleported in and out
  // The first of the three steps brings the enter, the other two a stay each, hence the count of
  // 2.
  step(3);
  EXPECT_EQ(journal.stays, 2) << "staying in the two steps after the entry";
  player.transform().setPosition({5, 0, 0});
  step(3);

  EXPECT_EQ(journal.notes, (std::vector<std::string>{"triggerEnter:Player/Hero", "triggerExit:Player/Hero"}));
  // Both sides are told, each about the other. The volume was given no tag, so it reads as
  // Untagged.
  EXPECT_EQ(playerJournal.notes,
            (std::vector<std::string>{"triggerEnter:Untagged/Volume", "triggerExit:Untagged/Volume"}));
}

// The ball's edge starts at x 2.5 and the wall's face is at 0.5. At 10 units/s the gap of 2 closes
// in 0.2 s, well inside the 0.4 s that are run.
TEST_F(Physics, SolidBodiesReportCollisionsWithRelativeVelocity) {
  auto& wall = body<host::BoxCollider>("Wall", {0, 0, 0});
  auto& journal = wall.gameObject().addComponent<ContactJournal>();
  auto& ball = body<host::SphereCollider>("Ball", {3, 0, 0});
  auto& rigid = ball.gameObject().addComponent<host::Rigidbody>();
  rigid.useGravity = false;
  rigid.velocity = {-10, 0, 0};
  Vec3 seenVelocity;
  // Writes into the test's own variable through a reference, because the component itself is
  // created and owned by its object.
  struct VelocityProbe : host::Component {
    explicit VelocityProbe(Vec3& seen) : seen_(seen) {}
    void onCollisionEnter(const host::Collision& c) override { seen_ = c.relativeVelocity; }
    Vec3& seen_;
  };
  wall.gameObject().addComponent<VelocityProbe>(seenVelocity);

  runFor(0.4f);

  ASSERT_FALSE(journal.notes.empty());
  // Only the first note is checked, since the ball may part from the wall again before the time is
  // up.
  EXPECT_EQ(journal.notes.front(), "collisionEnter:Untagged/Ball");
  // The sign is seen from the listener: the wall's velocity minus the ball's, 0 - (-10) = 10.
  EXPECT_TRUE(core::approxEqual(seenVelocity, {10, 0, 0}));
}

// The shapes overlap from the start, so an empty journal can only come from the listener being
// disabled.
TEST_F(Physics, DisabledComponentsHearNoContacts) {
  auto& volume = body<host::BoxCollider>("Volume", {0, 0, 0}, true);
  auto& journal = volume.gameObject().addComponent<ContactJournal>();
  journal.setEnabled(false);
  body<host::BoxCollider>("Visitor", {0.5f, 0, 0}).gameObject().addComponent<host::Rigidbody>().isKinematic = true;
  step(2);
  EXPECT_TRUE(journal.notes.empty());
}

// Whether a listener may still hear a contact has to be checked just before each call, not once
// when the report begins, because an earlier listener can change the answer.
TEST_F(Physics, ListenerSwitchedOffByAnEarlierOneInTheSameContactHearsNothing) {
  struct SwitchOff : host::Component {
    host::Component* next = nullptr;
    bool deactivateObject = false;
    void onTriggerEnter(host::Collider&) override {
      if (deactivateObject) {
        gameObject().setActive(false);
      } else {
        next->setEnabled(false);
      }
    }
  };
  // Each round builds a fresh pair: first the journal alone is disabled, then its whole object is
  // deactivated.
  for (bool deactivateObject : {false, true}) {
    auto& volume = body<host::BoxCollider>("Volume", {0, 0, 0}, true);
    // The switcher must be added before the journal, since listeners on one object are told in the
    // order they were added. The other way round the journal would hear the contact first.
    auto& switcher = volume.gameObject().addComponent<SwitchOff>();
    auto& journal = volume.gameObject().addComponent<ContactJournal>();
    switcher.next = &journal;
    switcher.deactivateObject = deactivateObject;
    auto& visitor = body<host::SphereCollider>("Visitor", {0.5f, 0, 0});
    visitor.gameObject().addComponent<host::Rigidbody>().isKinematic = true;
    step();
    // Read before the volume is destroyed, as the journal is a component of it.
    EXPECT_TRUE(journal.notes.empty()) << "object deactivated " << deactivateObject;
    world.destroy(volume.gameObject());
    world.destroy(visitor.gameObject());
    // Gives the destroyed pair a step to leave before the next round builds one at the same place.
    step();
  }
}

// Notes "<label>.start", "<label>.fixed" and "<label>.enter" into a shared
// journal; `onFixed` and `onEnter` (when set) run after the note.
class StartJournal : public host::Component {
 public:
  // The journal is kept by reference so that several components write into one list and their
  // relative order shows. The list must outlive every step in which they run.
  StartJournal(std::vector<std::string>& journal, std::string label)
      : journal_(journal), label_(std::move(label)) {}
  // May stay empty: calling an empty std::function throws, so both hooks are tested before the
  // call.
  std::function<void()> onFixed;
  std::function<void()> onEnter;

  void start() override { journal_.push_back(label_ + ".start"); }
  void fixedUpdate() override {
    journal_.push_back(label_ + ".fixed");
    if (onFixed) onFixed();
  }
  void onTriggerEnter(host::Collider&) override {
    journal_.push_back(label_ + ".enter");
    if (onEnter) onEnter();
  }

 private:
  std::vector<std::string>& journal_;
  std::string label_;
};

// Pins the order inside a single step: start, then fixedUpdate, then the contact report.
TEST_F(Physics, AListenerStandingInAVolumeFromTheStartStartsBeforeTheContactReachesIt) {
  std::vector<std::string> journal;
  auto& volume = body<host::BoxCollider>("Volume", {0, 0, 0}, true);
  volume.gameObject().addComponent<StartJournal>(journal, "volume");
  body<host::SphereCollider>("Visitor", {0.5f, 0, 0}).gameObject().addComponent<host::Rigidbody>().isKinematic = true;
  // Advancing by exactly one fixed interval gives one fixed step, so each note can occur only
  // once.
  stepWith(world.time().fixedDeltaTime());
  EXPECT_EQ(journal, (std::vector<std::string>{"volume.start", "volume.fixed", "volume.enter"}));
}

// Starts pending between two fixed steps of the same advance must be run there, not left until the
// advance is over. Otherwise "second.fixed" would be missing or come before "second.start".
TEST_F(Physics, AComponentSwitchedOnByTheFirstOfTwoStepsStartsBeforeTheSecond) {
  std::vector<std::string> journal;
  host::GameObject& object = world.createObject("Steps");
  auto& first = object.addComponent<StartJournal>(journal, "first");
  auto& second = object.addComponent<StartJournal>(journal, "second");
  second.setEnabled(false);
  step();
  // Drops the "first.start" and "first.fixed" of the warm-up step, leaving just the two steps
  // under test.
  journal.clear();
  // Also runs in the second step, where switching on an enabled component adds no note.
  first.onFixed = [&] { second.setEnabled(true); };
  stepWith(2.f * world.time().fixedDeltaTime());
  EXPECT_EQ(journal, (std::vector<std::string>{"first.fixed", "second.start", "first.fixed", "second.fixed"}));
}

// The journal is not cleared here: the warm-up step leaves "early.start" and "early.fixed", and
// the next one adds "early.fixed", "early.enter" and "late.start". No "late.enter" may follow in
// that step.
TEST_F(Physics, AComponentSwitchedOnDuringAContactReportHearsItOnlyOnceStarted) {
  std::vector<std::string> journal;
  auto& volume = body<host::BoxCollider>("Volume", {0, 0, 0}, true);
  auto& early = volume.gameObject().addComponent<StartJournal>(journal, "early");
  auto& late = volume.gameObject().addComponent<StartJournal>(journal, "late");
  late.setEnabled(false);
  step();
  // Set after the warm-up, and called from inside the contact report, while the volume's listeners
  // are being told.
  early.onEnter = [&] { late.setEnabled(true); };
  body<host::SphereCollider>("Visitor", {0.5f, 0, 0}).gameObject().addComponent<host::Rigidbody>().isKinematic = true;
  stepWith(world.time().fixedDeltaTime());
  // The late one was switched on inside the report: it is not reached before its start.
  EXPECT_EQ(journal, (std::vector<std::string>{"early.start", "early.fixed", "early.fixed", "early.enter",
                                               "late.start"}));
}

// An overlap that already exists when a collider is switched on counts as new, so the enter
// arrives with the next step although nothing moved.
TEST_F(Physics, DisabledCollidersTakeNoPart) {
  auto& volume = body<host::BoxCollider>("Volume", {0, 0, 0}, true);
  auto& journal = volume.gameObject().addComponent<ContactJournal>();
  // Disables the collider and not the journal, so the listener itself could still hear.
  volume.setEnabled(false);
  body<host::BoxCollider>("Visitor", {0.5f, 0, 0}).gameObject().addComponent<host::Rigidbody>().isKinematic = true;
  step(2);
  EXPECT_TRUE(journal.notes.empty());
  volume.setEnabled(true);
  step();
  EXPECT_EQ(journal.notes, (std::vector<std::string>{"triggerEnter:Untagged/Visitor"}));
}

// The pad ends at x 0.5 and -0.5, the coin reaches in to 0.4 and the wall to -0.4, so both overlap
// it by 0.1. The two enters are expected in the order the visitors were created.
TEST_F(Physics, TwoDimensionalShapesReportTheTwoDimensionalNotifications) {
  auto& pad = body<host::BoxCollider2D>("Pad", {0, 0, 0}, true);
  auto& journal = pad.gameObject().addComponent<ContactJournal>();
  auto& coin = body<host::CircleCollider2D>("Coin", {0.9f, 0, 7});  // depth does not matter in 2D
  coin.gameObject().addComponent<host::Rigidbody2D>().isKinematic = true;
  body<host::BoxCollider2D>("Wall", {-0.9f, 0, 0}).gameObject().addComponent<host::Rigidbody2D>().isKinematic = true;
  step();
  // Only the coin leaves. The wall keeps touching the pad, so no second exit is noted.
  coin.transform().setPosition({4, 0, 0});
  step();
  EXPECT_EQ(journal.notes,
            (std::vector<std::string>{"triggerEnter2D:Untagged/Coin", "triggerEnter2D:Untagged/Wall",
                                      "triggerExit2D:Untagged/Coin"}));

  // Placed ten units away so the earlier shapes cannot touch the solid pair.
  auto& solid = body<host::BoxCollider2D>("Solid", {10, 0, 0});
  auto& solidJournal = solid.gameObject().addComponent<ContactJournal>();
  body<host::CircleCollider2D>("Rock", {10.5f, 0.5f, 0}).gameObject().addComponent<host::Rigidbody2D>().gravityScale =
      0.f;
  step();
  EXPECT_EQ(solidJournal.notes, (std::vector<std::string>{"collisionEnter2D:Untagged/Rock"}));
}

TEST_F(Physics, RaycastFindsTheNearestColliderAndCanSkipTriggers) {
  body<host::BoxCollider>("Far", {0, 0, 10});
  body<host::SphereCollider>("Near", {0, 0, 5});
  body<host::BoxCollider>("Fog", {0, 0, 2}, true);
  step();
  auto& physics = world.service<host::Physics>();

  auto hit = physics.raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  // Triggers count by default, so the fog, with its face at 2 - 0.5 = 1.5, hides the solid shapes
  // behind it.
  EXPECT_EQ(hit->collider->name(), "Fog");
  EXPECT_FLOAT_EQ(hit->distance, 1.5f);
  EXPECT_TRUE(core::approxEqual(hit->normal, {0, 0, -1}));

  // The direction has length 2, yet the distance comes back in world units: 4.5 to the sphere's
  // surface, not half of it.
  hit = physics.raycast({0, 0, 0}, {0, 0, 2}, 100.f, false);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->name(), "Near");
  EXPECT_FLOAT_EQ(hit->distance, 4.5f);
  EXPECT_TRUE(core::approxEqual(hit->point, {0, 0, 4.5f}));

  // Stops at 1, short of the fog's face at 1.5. The next ray runs at height 3, over everything.
  EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}, 1.f));
  EXPECT_FALSE(physics.raycast({0, 3, 0}, {0, 0, 1}));
}

// The glass is nearer than the far box, so a ray that returns the far box must have skipped the
// layer. No step is run first: queries see new colliders at once.
TEST_F(Physics, RaycastPassesThroughTheIgnoreRaycastLayerUnlessAskedFor) {
  body<host::BoxCollider>("Far", {0, 0, 10});
  body<host::BoxCollider>("Glass", {0, 0, 5})
      .gameObject()
      .setLayer(host::LayerMask::nameToLayer("Ignore Raycast"));
  auto& physics = world.service<host::Physics>();

  auto hit = physics.raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->name(), "Far");

  // An explicit mask replaces the default one, and with all layers in it the glass is hit again.
  hit = physics.raycast({0, 0, 0}, {0, 0, 1}, 100.f, true, host::LayerMask::everything());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->name(), "Glass");
}

TEST_F(Physics, OverlapSphereListsTheCollidersItTouches) {
  body<host::BoxCollider>("Touching", {1.4f, 0, 0});
  body<host::SphereCollider>("Inside", {0, 0, 0});
  body<host::SphereCollider>("Outside", {0, 2.6f, 0});
  std::vector<std::string> names;
  for (host::Collider* found : world.service<host::Physics>().overlapSphere({0, 0, 0}, 1.f)) {
    names.push_back(found->name());
  }
  // Expected in creation order: the box comes first though the other sphere sits at the very
  // centre.
  EXPECT_EQ(names, (std::vector<std::string>{"Touching", "Inside"}));
}

// The crate has no collider, so a body falls and takes impulses without a shape.
TEST_F(Physics, RigidBodiesFallAndTakeImpulses) {
  host::GameObject& crate = world.createObject("Crate");
  auto& rigid = crate.addComponent<host::Rigidbody>();
  rigid.mass = 2.f;
  rigid.addForce({4, 0, 0}, host::Rigidbody::ForceMode::Impulse);
  // An impulse changes the velocity at once, before a step: 4 / mass 2 = 2.
  EXPECT_TRUE(core::approxEqual(rigid.velocity, {2, 0, 0}));
  runFor(1.f);  // 50 fixed steps of 0.02 s
  EXPECT_NEAR(rigid.velocity.y, -9.81f, 1e-3f);
  EXPECT_NEAR(crate.transform().position().x, 2.f, 1e-3f);
  // Half of g over one second is about 4.9. The bound is looser because the sum over discrete
  // steps depends on whether position or velocity is advanced first.
  EXPECT_LT(crate.transform().position().y, -4.5f);

  rigid.isKinematic = true;
  const Vec3 before = crate.transform().position();
  step(5);
  // Compared exactly: a kinematic body must not drift at all, though it was falling fast just
  // before.
  EXPECT_EQ(crate.transform().position(), before);
}

TEST_F(Physics, RaycastMeetsAMeshColliderOnItsTriangles) {
  // A ramp: a wedge rising along z from height 0 to 1 over 1 unit, 1 wide, scaled twice.
  auto mesh = std::make_shared<host::Mesh>("Ramp");
  mesh->setVertices({{-0.5f, 0, 0}, {0.5f, 0, 0}, {-0.5f, 0, 1}, {0.5f, 0, 1}, {-0.5f, 1, 1}, {0.5f, 1, 1}});
  mesh->setSubMeshCount(1);
  // Three indices per triangle. 0,1,4 and 1,5,4 make up the slope, the others the bottom, the back
  // and the two sides.
  mesh->setTriangles({0, 2, 1, 1, 2, 3, 0, 1, 4, 1, 5, 4, 2, 4, 3, 3, 4, 5, 0, 4, 2, 1, 3, 5}, 0);
  auto& ramp = body<host::MeshCollider>("Ramp", {0, 0, 5});
  ramp.sharedMesh = mesh;
  // Scaled and placed, the ramp spans x -1 to 1 and z 5 to 7, and its slope is at height z - 5.
  ramp.transform().setLocalScale({2, 2, 2});
  auto& physics = world.service<host::Physics>();

  // At height 1 the slope is met at z 6. The box around the ramp would already be met at 5.
  auto hit = physics.raycast({0, 1, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &ramp);
  EXPECT_NEAR(hit->distance, 6.f, 1e-3f) << "halfway up the slope";
  EXPECT_TRUE(core::approxEqual(hit->normal, Vec3{0, 1, -1}.normalized(), 1e-3f));
  // Straight down at z 6 the slope is 1 high, so the ray from 5 travels 4. x 0.9 lies just within
  // the half width of 1.
  hit = physics.raycast({0.9f, 5, 6}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.f, 1e-3f);
  // Height 1.9 meets the slope at z 6.9, beyond 5.5, though the ramp's bounds begin at 5.
  EXPECT_FALSE(physics.raycast({0, 1.9f, 0}, {0, 0, 1}, 5.5f)) << "the slope is not reached within the distance";
  EXPECT_FALSE(physics.raycast({1.1f, 1, 0}, {0, 0, 1})) << "beside the ramp";

  ramp.sharedMesh = nullptr;
  step();
  EXPECT_FALSE(physics.raycast({0, 1, 0}, {0, 0, 1})) << "without a mesh it takes no part";
}

// Created farthest first, so the expected order can only come from sorting by distance.
TEST_F(Physics, RaycastAllListsEveryColliderAlongTheRayNearestFirst) {
  body<host::BoxCollider>("Far", {0, 0, 10});
  body<host::SphereCollider>("Near", {0, 0, 5});
  body<host::BoxCollider>("Fog", {0, 0, 2}, true);
  body<host::BoxCollider>("Aside", {3, 0, 5});
  auto& physics = world.service<host::Physics>();
  std::vector<std::string> names;
  std::vector<float> distances;
  for (const host::RaycastHit& hit : physics.raycastAll({0, 0, 0}, {0, 0, 1})) {
    names.push_back(hit.collider->name());
    distances.push_back(hit.distance);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Fog", "Near", "Far"}));
  // Stops the test here on a short list, before the elements are read by index.
  ASSERT_EQ(distances.size(), 3u);
  EXPECT_NEAR(distances[1], 4.5f, 1e-3f);
  EXPECT_NEAR(distances[2], 9.5f, 1e-3f);
  EXPECT_EQ(physics.raycastAll({0, 0, 0}, {0, 0, 1}, 100.f, false).size(), 2u) << "without the trigger";
}

// The ghost starts touching the floor's top at y 0. In one second of free fall it drops about 4.9,
// so being below -2 means nothing held it.
TEST_F(Physics, IgnoredLayerPairsNeitherStopNorReportEachOther) {
  auto& floor = body<host::BoxCollider>("Floor", {0, -0.5f, 0});
  floor.size = {10, 1, 10};
  auto& journal = floor.gameObject().addComponent<ContactJournal>();
  auto& ghost = body<host::SphereCollider>("Ghost", {0, 0.5f, 0});
  ghost.gameObject().setLayer(9);
  ghost.gameObject().addComponent<host::Rigidbody>();
  auto& physics = world.service<host::Physics>();
  // Must come before the first step, or the touching pair would already be reported. The pair has
  // no order: set as 0,9 and read back as 9,0.
  physics.ignoreLayerCollision(0, 9);
  EXPECT_TRUE(physics.getIgnoreLayerCollision(9, 0));
  runFor(1.f);
  EXPECT_LT(ghost.transform().position().y, -2.f) << "fell through the floor";
  EXPECT_TRUE(journal.notes.empty());
}

// Exits are for shapes that part while both still take part. The three further steps give a late
// exit time to show up.
TEST_F(Physics, ADestroyedOrDisabledColliderLeavesWithoutAnExit) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "disabled");
    auto& volume = body<host::BoxCollider>("Volume", {0, 0, 0}, true);
    auto& journal = volume.gameObject().addComponent<ContactJournal>();
    auto& visitor = body<host::SphereCollider>("Visitor", {0.5f, 0, 0});
    visitor.gameObject().addComponent<host::Rigidbody>().isKinematic = true;
    step(2);
    if (destroy) {
      world.destroy(visitor.gameObject());
    } else {
      visitor.setEnabled(false);
    }
    step(3);
    EXPECT_EQ(journal.notes, (std::vector<std::string>{"triggerEnter:Untagged/Visitor"}));
    world.destroy(volume.gameObject());
    // In the destroyed round the visitor is already gone and its reference must not be used again.
    if (!destroy) world.destroy(visitor.gameObject());
    step();
  }
}

}  // namespace
