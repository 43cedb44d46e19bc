/*
 * Runs the 3D part in a simulated world: boxes that are counted when found, a key that unlocks by
 * count and distance, simple movers and a walking character. Touching a box disables it, the
 * disabling raises the count, and the count feeds the display, the count element, the bored timer
 * and the key. Fixture helpers build these links and keep raw pointers to the parts, which are
 * null until the helper has run. Tests then place bodies, set input or call BoxCollected directly,
 * step the world and read the results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Scenes.hpp"
#include "host/input/Input.hpp"
#include "host/physics/BoxCollider.hpp"
#include "host/physics/Rigidbody.hpp"
#include "host/physics/SphereCollider.hpp"
#include "host/ui/Text.hpp"
#include "narration/CountingNarrationTrigger.hpp"
#include "narration/NarrationCountElement.hpp"
#include "narration/TimerNarrationTrigger.hpp"
#include "narration/demo/BoxCounter.hpp"
#include "narration/demo/CharacterController.hpp"
#include "narration/demo/KeyChecker.hpp"
#include "narration/demo/KeyEnabler.hpp"
#include "narration/demo/ObjRotate.hpp"
#include "narration/demo/OnDisableBox.hpp"
#include "narration/demo/SimpleTranslate.hpp"
#include "tests/narration/NarrationFixture.hpp"

namespace {

using namespace narration_tests;
using core::Vec3;
using Voxtale::BoxCounter;
using Voxtale::KeyChecker;
using Voxtale::NarrationCountElement;
using Voxtale::NarrationTrigger;
using Voxtale::OnDisableBox;
using Voxtale::SimpleTranslate;
using Voxtale::TimerNarrationTrigger;

class ThreeDPart : public NarrationTest {
 protected:
  ThreeDPart() { frameTime = 1.f / 32.f; }

  // A counter of `total` boxes with its display, count element and bored timer.
  BoxCounter& makeCounter(int total) {
    // Each call overwrites display, element and bored, so these pointers refer to the counter made
    // last.
    display = &world.createObject("BoxesFound").addComponent<host::ui::Text>();
    element = &world.createObject("BoxTally").addComponent<NarrationCountElement>();
    bored = &make<TimerNarrationTrigger>("Bored", [](TimerNarrationTrigger& t) { t.time = 10.f; });
    return make<BoxCounter>("Counter", [&](BoxCounter& c) {
      c.display = display;
      c.totalBoxes = total;
      c.countElem = element;
      c.boredTrig = bored;
    });
  }

  // A box is handed no counter, so the tests make the counter before any box. Deactivating the
  // box's object also disables its OnDisableBox, which is how a touch becomes a count.
  host::GameObject& makeBox(const std::string& name, Vec3 at) {
    return world.construct([&]() -> host::GameObject& {
      host::GameObject& box = world.createObject(name);
      box.transform().setPosition(at);
      box.addComponent<host::BoxCollider>().setTrigger(true);
      box.addComponent<OnDisableBox>();
      return box;
    });
  }

  // Adds no rigidbody on purpose: the box tests add a kinematic one, the walker a dynamic one, and
  // the key tests need none because they go by distance alone.
  host::GameObject& makePlayer(Vec3 at) {
    host::GameObject& hero = world.createObject("Player");
    hero.setTag("Player");
    hero.transform().setPosition(at);
    hero.addComponent<host::SphereCollider>().radius = 0.5f;
    return hero;
  }

  host::ui::Text* display = nullptr;
  NarrationCountElement* element = nullptr;
  TimerNarrationTrigger* bored = nullptr;
};

// --- boxes ----------------------------------------------------------------------------

TEST_F(ThreeDPart, TheDisplayCountsTheBoxesThePlayerTouches) {
  auto& counter = makeCounter(5);
  host::GameObject& first = makeBox("Box1", {5, 0, 0});
  makeBox("Box2", {10, 0, 0});
  host::GameObject& hero = makePlayer({0, 0, 0});
  hero.addComponent<host::Rigidbody>().isKinematic = true;  // trigger contacts need a body
  host::GameObject& stranger = world.createObject("Stranger");
  stranger.addComponent<host::SphereCollider>();
  stranger.addComponent<host::Rigidbody>().isKinematic = true;
  // Placed right on Box2, so an overlap exists from the first step and the missing tag alone keeps
  // the count at 0.
  stranger.transform().setPosition({10, 0, 0});
  step();
  EXPECT_EQ(display->text(), "0 of 5 found");
  EXPECT_TRUE(world.find("Box2")) << "untagged bodies collect nothing";

  hero.transform().setPosition({5, 0, 0});
  // One step covers the whole chain: contact, box switched off, count raised, text and element
  // updated.
  step();
  EXPECT_FALSE(first.activeSelf());
  EXPECT_EQ(display->text(), "1 of 5 found");
  EXPECT_EQ(counter.count, 1);
  EXPECT_EQ(element->count, 1.f);
}

TEST_F(ThreeDPart, ABoxThePlayerStandsInWhenTheSceneStartsIsCounted) {
  auto& counter = makeCounter(5);
  host::GameObject& box = makeBox("Box1", {0, 0, 0});
  makePlayer({0, 0, 0}).addComponent<host::Rigidbody>().isKinematic = true;  // trigger contacts need a body
  step();
  EXPECT_FALSE(box.activeSelf());
  EXPECT_EQ(counter.count, 1);
  EXPECT_EQ(display->text(), "1 of 5 found");
}

TEST_F(ThreeDPart, EachBoxFoundRestartsTheBoredCountdownAndRaisesTheCountElement) {
  makeManager();
  auto& counter = makeCounter(3);
  // A Ref turns false once its object is destroyed, so it can be tested after the trigger has
  // gone. A raw pointer would dangle there.
  const host::Ref<Voxtale::CountingNarrationTrigger> allFound =
      &make<Voxtale::CountingNarrationTrigger>("AllFound", [&](Voxtale::CountingNarrationTrigger& t) {
        t.counter = element;
        t.targetValue = 3.f;
        t.relation = Voxtale::CountingNarrationTrigger::Relation::GreaterThanOrEqualTo;
        t.theNarration = clipNarration("well done");
      });
  bored->theNarration = clipNarration("so bored");
  const host::Ref<TimerNarrationTrigger> boredTimer(bored);
  runFor(8.f);
  // Called at 8 s, before the 10 s of the bored timer are up. Without a restart the timer would
  // run out 2 s into the next wait.
  counter.BoxCollected();
  runFor(8.f);
  EXPECT_TRUE(bored->enabled()) << "16 s in, but only 8 s since the last box";
  counter.BoxCollected();
  // The third box makes 3 >= 3 true for the counting trigger; the step that follows lets it react.
  counter.BoxCollected();
  step();
  EXPECT_EQ(display->text(), "3 of 3 found");
  EXPECT_EQ(NarrationManager::instance()->clipQueue.size(), 1u)
      << "the counting trigger offered its narration";
  EXPECT_FALSE(allFound) << "and then destroyed itself";
  // 11 s after the last box exceeds the full 10 s, counted afresh from that box.
  runFor(11.f);
  EXPECT_FALSE(boredTimer) << "the bored timer ran out at last and its trigger reacted";
}

TEST_F(ThreeDPart, ASecondCounterDisablesItselfAndTheFirstStaysRegistered) {
  auto& first = makeCounter(2);
  auto& second = make<BoxCounter>("Counter2", [](BoxCounter&) {});
  // No step has run, so the second counter has already found the first and given way while being
  // made.
  EXPECT_EQ(BoxCounter::instance(), &first);
  EXPECT_FALSE(second.enabled());
}

TEST_F(ThreeDPart, ABoxCountsAsFoundWhenDisabledForAnyReason) {
  auto& counter = makeCounter(5);
  host::GameObject& box = makeBox("Box", {5, 0, 0});
  step();
  // Disabling the component alone, with the object still active and no player near, counts at
  // once. Destroying the box later finds it already disabled and adds nothing.
  box.getComponent<OnDisableBox>()->setEnabled(false);
  EXPECT_EQ(counter.count, 1);
  world.destroy(box);
  step();
  EXPECT_EQ(counter.count, 1) << "a disabled box is not counted again when destroyed";
}

TEST_F(ThreeDPart, BoxesEndingWithTheirSceneCountQuietly) {
  world.scenes().add("Empty", [](host::World&) {});
  makeCounter(5);
  makeBox("Box1", {5, 0, 0});
  makeBox("Box2", {6, 0, 0});
  step();
  // Ending the scene disables both boxes while the counter and its display are being taken down
  // too, so counting has to cope with either order without logging anything above Info.
  world.loadScene("Empty");
  step();
  for (const auto& entry : log.entries()) EXPECT_EQ(entry.level, host::LogLevel::Info) << entry.text;
}

// --- the key ------------------------------------------------------------------------------

class Key : public ThreeDPart {
 protected:
  KeyChecker& makeKey(BoxCounter& counter, float prox) {
    door = &make<SimpleTranslate>("Door", [](SimpleTranslate& t) {
      t.moveBy = {0, 3, 0};
      // Starts disabled so that becoming enabled proves the unlock. The nag is handled
      // differently: the key deactivates its whole object.
      t.setEnabled(false);
    });
    nag = &make<NarrationTrigger>("Nag", [](NarrationTrigger&) {});
    return make<KeyChecker>("Key", [&](KeyChecker& k) {
      k.transform().setPosition({20, 0, 0});
      k.counter = counter;
      k.prox = prox;
      k.enableOnUnlock = {host::Ref<host::Component>(door)};
      k.bored = nag;
    });
  }

  SimpleTranslate* door = nullptr;
  NarrationTrigger* nag = nullptr;
};

TEST_F(Key, StaysLockedWithTooFewBoxesHoweverClose) {
  auto& counter = makeCounter(3);
  host::GameObject& hero = makePlayer({0, 0, 0});
  auto& key = makeKey(counter, 2.f);
  step();
  // Tries 0, 1 and 2 boxes, each at the edge of the range, inside it and on the key itself. The
  // box is collected after the checks, so the third one comes when the loop is done.
  for (int found = 0; found < 3; ++found) {
    SCOPED_TRACE(std::to_string(found) + " boxes found");
    for (float distance : {2.f, 0.5f, 0.f}) {
      hero.transform().setPosition({20.f + distance, 0, 0});
      step();
      EXPECT_TRUE(key.gameObject().activeSelf()) << "at " << distance;
      EXPECT_FALSE(door->enabled()) << "at " << distance;
    }
    counter.BoxCollected();
  }
  // The loop leaves the player on the key with all boxes found. Moving away before the next step
  // is essential, or that step would unlock it.
  hero.transform().setPosition({22.5f, 0, 0});
  step();
  EXPECT_TRUE(key.gameObject().activeSelf()) << "all found, but too far";

  // 22 - 20 is exactly the range of 2, so the limit is inclusive; 22.5 above was 0.5 too far.
  hero.transform().setPosition({22, 0, 0});
  step();
  EXPECT_FALSE(key.gameObject().activeSelf());
  EXPECT_TRUE(door->enabled());
  EXPECT_FALSE(nag->gameObject().activeSelf());
}

TEST_F(Key, TheKeysComeOutOnceTheAwaitedTriggerHasReacted) {
  auto& awaited = make<NarrationTrigger>("Hint", [](NarrationTrigger&) {});
  host::GameObject& key1 = world.createObject("Key1");
  host::GameObject& key2 = world.createObject("Key2");
  key1.setActive(false);
  key2.setActive(false);
  make<Voxtale::KeyEnabler>("KeyEnabler", [&](Voxtale::KeyEnabler& e) {
    e.waitingOn = awaited;
    e.keysToEnable = {host::Ref<host::GameObject>(key1), host::Ref<host::GameObject>(key2)};
  });
  step(3);
  EXPECT_FALSE(key1.activeSelf());
  // Being disabled counts as having reacted, so the keys come out although the trigger still
  // exists.
  awaited.setEnabled(false);
  step();
  EXPECT_TRUE(key1.activeSelf());
  EXPECT_TRUE(key2.activeSelf());
}

// --- motion --------------------------------------------------------------------------------

TEST_F(ThreeDPart, SimpleTranslateMovesOnceThenJumpsToTheEndWhenEnabledAgain) {
  auto& mover = make<SimpleTranslate>("Door", [](SimpleTranslate& t) {
    t.transform().setPosition({1, 0, 0});
    t.moveBy = {0, 4, 0};
    t.duration = 1.f;
  });
  // Two frames of 0.25 s are half the duration, so half of the 4 units: y 2.
  stepWith(0.25f, 2);
  EXPECT_TRUE(core::approxEqual(mover.transform().position(), {1, 2, 0}));
  stepWith(0.25f, 2);
  EXPECT_TRUE(core::approxEqual(mover.transform().position(), {1, 4, 0}));
  EXPECT_FALSE(mover.enabled());

  mover.transform().setPosition({1, 0, 0});
  mover.setEnabled(true);
  // A fresh run would be at y 1 after this 0.25 s frame. Reaching 4 shows that enabling does not
  // restart the movement.
  stepWith(0.25f);
  EXPECT_TRUE(core::approxEqual(mover.transform().position(), {1, 4, 0})) << "straight to the end";
  EXPECT_FALSE(mover.enabled());
}

TEST_F(ThreeDPart, SimpleTranslateWithoutADurationTakesHalfASecond) {
  auto& mover = make<SimpleTranslate>("Door", [](SimpleTranslate& t) { t.moveBy = {2, 0, 0}; });
  // Half of this 0.5 s duration passes in the next frame, which makes x half of 2.
  EXPECT_EQ(mover.duration, 0.5f);
  stepWith(0.25f);
  EXPECT_TRUE(core::approxEqual(mover.transform().position(), {1, 0, 0}));
}

TEST_F(ThreeDPart, ObjRotateTurnsByItsRateEverySecond) {
  auto& spinner = make<Voxtale::ObjRotate>("Spinner", [](Voxtale::ObjRotate& r) { r.rate = {0, 90, 0}; });
  // Checks the default rate on an object that was never configured. The spinner's own rate of 90
  // degrees a second gives 45 after two frames of 0.25 s.
  EXPECT_EQ(world.createObject("Default").addComponent<Voxtale::ObjRotate>().rate, (Vec3{20, 30, 40}));
  stepWith(0.25f, 2);
  EXPECT_TRUE(core::approxEqual(spinner.transform().localEulerAngles(), {0, 45, 0}, 1e-3f));
}

// --- the 3D character ----------------------------------------------------------------------

class Walker : public ThreeDPart {
 protected:
  Voxtale::CharacterController& makeWalker() {
    host::GameObject& floor = world.createObject("Floor");
    // The floor is 1 thick, so its top is at y 0 and a sphere of radius 0.5 at y 0.5 rests on it.
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<host::BoxCollider>().size = {100, 1, 100};
    return world.construct([&]() -> Voxtale::CharacterController& {
      host::GameObject& hero = makePlayer({0, 0.5f, 0});
      hero.setLayer(8);  // not "Default", so it does not count as its own ground
      // All three coefficients are 0, and the Minimum rule lets that 0 win over the floor's value,
      // so the sphere slides and friction does not eat into the push.
      const auto sliding = std::make_shared<const host::PhysicsMaterial>(host::PhysicsMaterial{
          0.f, 0.f, 0.f, host::PhysicsMaterial::Combine::Minimum, host::PhysicsMaterial::Combine::Average});
      if (auto* shape = hero.getComponent<host::SphereCollider>()) shape->material = sliding;
      body = &hero.addComponent<host::Rigidbody>();
      // Keeps the sphere from rolling, which would turn its forward direction. The controller's
      // own turning still works, as the 90 degree test shows.
      body->frozenRotation = {true, true, true};
      return hero.addComponent<Voxtale::CharacterController>();
    });
  }

  host::Rigidbody* body = nullptr;
};

TEST_F(Walker, PushesForwardUpToItsTopSpeed) {
  auto& walker = makeWalker();
  step();
  world.input().setAxis("Vertical", 1.f);
  runFor(4.f);
  EXPECT_TRUE(walker.grounded);
  EXPECT_GT(body->velocity.z, 4.5f);
  // The half unit of slack covers a last push given just below the top speed, which can carry the
  // body slightly past it.
  EXPECT_LT(body->velocity.magnitude(), walker.maxSpeed + 0.5f) << "no force once at top speed";
  EXPECT_NEAR(walker.transform().position().x, 0.f, 1e-4f);
}

TEST_F(Walker, TurnsAtItsRateAndPushesAlongItsNewForward) {
  auto& walker = makeWalker();
  world.input().setAxis("Horizontal", 1.f);
  // At 70 degrees a second this is the time for 90 degrees. It is about 41.1 frames, and one frame
  // turns 70 / 32 = 2.2 degrees, which the tolerance of 2.5 covers.
  runFor(90.f / 70.f);
  world.input().setAxis("Horizontal", 0.f);
  EXPECT_NEAR(walker.transform().eulerAngles().y, 90.f, 2.5f);
  world.input().setAxis("Vertical", 1.f);
  runFor(1.f);
  EXPECT_GT(body->velocity.x, 1.f) << "forward is now world +x";
  EXPECT_NEAR(body->velocity.z, 0.f, 0.1f);
}

TEST_F(Walker, JumpsOnlyNearTheGround) {
  auto& walker = makeWalker();
  step();
  world.input().pressButton("Jump");
  step();
  world.input().releaseButton("Jump");
  EXPECT_NEAR(body->velocity.y, 4.f, 0.3f);
  // No Vertical input was given, so this forward speed of 1 comes from the jump itself.
  EXPECT_NEAR(body->velocity.z, 1.f, 1e-4f);
  runFor(2.f);
  EXPECT_NEAR(walker.transform().position().y, 0.5f, 0.01f) << "landed again";

  walker.transform().setPosition({0, 10, 0});
  body->velocity = Vec3::zero();
  // With the speed cleared and gravity off, nothing but a jump could change the vertical speed, so
  // the check below can ask for exactly 0. The step before the press lets the walker find that it
  // has left the ground.
  body->useGravity = false;
  step();
  world.input().pressButton("Jump");
  step();
  EXPECT_FALSE(walker.grounded);
  EXPECT_EQ(body->velocity.y, 0.f) << "no jump far above the ground";
}

}  // namespace
