/*
 * Checks small behaviours that move, hide, remove, enable or resize something: a rotator, two
 * keyboard movers, a cursor lock, a timed removal, a trigger switch and a window request. The
 * tests add one to an object, feed it input, contacts or time, step the world and read the result.
 * Several depend on the exact frame in which a thing happens, so the number of steps is part of
 * what they check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "behaviours/AxisRotator.hpp"
#include "behaviours/EdgeClimbTriggerActivate.hpp"
#include "behaviours/ExampleScript.hpp"
#include "behaviours/MouseLock.hpp"
#include "behaviours/SelfDestroy.hpp"
#include "behaviours/SimpleCube.hpp"
#include "behaviours/WASD.hpp"
#include "core/Euler.hpp"
#include "host/core/Time.hpp"
#include "host/input/Cursor.hpp"
#include "host/input/Input.hpp"
#include "host/packages/InputUtility.hpp"
#include "host/physics/BoxCollider.hpp"
#include "host/physics/Rigidbody.hpp"
#include "host/render/Screen.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using core::Vec3;

class MotionTest : public testing_support::WorldTest {
 protected:
  // Exact in binary, so 32 frames make exactly one second and the tests can count frames instead
  // of allowing for drift.
  MotionTest() { frameTime = 1.f / 32.f; }
};

TEST_F(MotionTest, AxisRotatorTurnsAboutItsOwnAxesByAxisTimesSmoothPerSecond) {
  host::GameObject& spinner = world.createObject("Spinner");
  spinner.transform().setEulerAngles({0.f, 0.f, 90.f});  // own y now lies along world -x
  auto& rotator = spinner.addComponent<behaviours::AxisRotator>();
  rotator.Axis = {0.f, 45.f, 0.f};
  rotator.smooth = 2.f;
  runFor(0.5f);
  // 45 * 2 = 90 degrees a second for half a second is 45 degrees. The turn stands on the right of
  // the product because it is about the object's own axes; the other way round it would be about
  // the world's.
  const core::Quat expected = core::eulerToQuat(0.f, 0.f, 90.f) * core::eulerToQuat(0.f, 45.f, 0.f);
  EXPECT_TRUE(core::approxEqual(spinner.transform().rotation(), expected, 1e-4f));
}

TEST_F(MotionTest, WasdMovesAlongItsOwnAxesAndOppositeKeysCancel) {
  struct Case {
    const char* name;
    std::vector<const char*> keys;
    float timeScale;
    Vec3 expected;  // after one second, the object turned to face world +x
  };
  // A yaw of 90 degrees lays the object's forward along world +x and its right along world -z, so
  // D gives a negative z. The speed is 5 units a second on each axis and is not shared out: Q with
  // A moves 5 up and 5 left.
  const Case cases[] = {
      {"W forward", {"W"}, 1.f, {5.f, 0.f, 0.f}},
      {"S back", {"S"}, 1.f, {-5.f, 0.f, 0.f}},
      {"D right", {"D"}, 1.f, {0.f, 0.f, -5.f}},
      {"Q up and A left", {"Q", "A"}, 1.f, {0.f, 5.f, 5.f}},
      {"E down", {"E"}, 1.f, {0.f, -5.f, 0.f}},
      {"W and S cancel", {"W", "S"}, 1.f, {0.f, 0.f, 0.f}},
      {"all six cancel", {"W", "S", "A", "D", "Q", "E"}, 1.f, {0.f, 0.f, 0.f}},
      {"time scale 0", {"W", "D", "Q"}, 0.f, {0.f, 0.f, 0.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Keys stay pressed in a world's input, so a shared one would carry them into the next case.
    host::World fresh;
    fresh.time().setTimeScale(c.timeScale);
    host::GameObject& flyer = fresh.createObject("Flyer");
    flyer.transform().setEulerAngles({0.f, 90.f, 0.f});
    flyer.addComponent<behaviours::WASD>();
    for (const char* key : c.keys) fresh.input().pressKey(key);
    fresh.run(32, frameTime);
    EXPECT_TRUE(core::approxEqual(flyer.transform().position(), c.expected, 1e-4f));
  }
}

TEST_F(MotionTest, SimpleCubeSwitchesToTheHostAxesTheFrameAfterTheInputUtilityIsGone) {
  host::GameObject& cube = world.createObject("Cube");
  auto& simple = cube.addComponent<behaviours::SimpleCube>();
  simple.moveSpeed = 8.f;
  auto& utility = world.createObject("Input Utility").addComponent<host::packages::InputUtility>();
  world.input().pressKey("RightArrow");
  // The host axis points against the arrow key, so the sign of the x movement tells which source
  // the cube reads.
  world.input().setAxis("Horizontal", -1.f);
  world.input().setAxis("Vertical", 0.5f);
  // A frame moves the cube 8 / 32 = 0.25, so four frames give 1. The vertical axis is set too, yet
  // z must stay 0 while the utility is there.
  step(4);
  EXPECT_TRUE(core::approxEqual(cube.transform().position(), {1.f, 0.f, 0.f}));  // utility: x only

  world.destroy(utility.gameObject());
  step();  // still the utility's axes: it goes at the end of this frame
  EXPECT_TRUE(core::approxEqual(cube.transform().position(), {1.25f, 0.f, 0.f}));
  step();
  // Now the host axes apply: x goes back by 0.25 to 1, and z gains 0.5 * 0.25 = 0.125.
  EXPECT_TRUE(core::approxEqual(cube.transform().position(), {1.f, 0.f, 0.125f}));
  EXPECT_EQ(simple.jumpLimit, 5.f);
}

TEST_F(MotionTest, MouseLockKeepsTheSystemCursorHidden) {
  world.createObject("Lock").addComponent<behaviours::MouseLock>();
  // Adding the component hides nothing yet; that happens in the step.
  EXPECT_TRUE(world.cursor().visible());
  step();
  EXPECT_FALSE(world.cursor().visible());
  // Shows the cursor again to prove that hiding is repeated in later frames and not done just
  // once.
  world.cursor().setVisible(true);
  step();
  EXPECT_FALSE(world.cursor().visible());
}

TEST_F(MotionTest, SelfDestroyRemovesItsObjectOneSecondAfterItsFirstFrame) {
  step(3);  // the object comes at game time 3/32; its first frame is the next
  host::Ref<host::GameObject> spark = world.createObject("Spark");
  spark->addComponent<behaviours::SelfDestroy>();
  // The first of these frames is at 4/32 s and starts the countdown, so removal is due at 36/32 s.
  // These 32 steps reach 35/32 s, and the one after them removes the object.
  step(32);  // 1 s after creation, 31/32 s after its first frame
  // The reference turns false once its object is destroyed, so it can be tested without touching a
  // dead object.
  EXPECT_TRUE(spark);
  step();
  EXPECT_FALSE(spark);
}

TEST_F(MotionTest, SelfDestroyCountsGameTime) {
  host::Ref<host::GameObject> spark = world.createObject("Spark");
  // Set before the first step, since the countdown starts there.
  spark->addComponent<behaviours::SelfDestroy>().m_time = 0.5f;
  step();
  world.time().setTimeScale(0.f);
  runFor(2.f);
  EXPECT_TRUE(spark);
  world.time().setTimeScale(1.f);
  // 16 frames of 1/32 s are the 0.5 s asked for; the two seconds spent at time scale 0 counted for
  // nothing.
  step(16);
  EXPECT_FALSE(spark);
}

TEST_F(MotionTest, EdgeClimbTriggerEnablesItsVolumeWhenABodyEnters) {
  host::GameObject& edge = world.createObject("Edge");
  edge.addComponent<host::BoxCollider>().setTrigger(true);
  auto& climb = world.createObject("Climb Volume").addComponent<host::BoxCollider>();
  climb.setTrigger(true);
  climb.setEnabled(false);
  edge.addComponent<behaviours::EdgeClimbTriggerActivate>().triggerToActivate = climb;
  host::GameObject& body = world.createObject("Climber");
  body.transform().setPosition({5.f, 0.f, 0.f});
  body.addComponent<host::BoxCollider>();
  body.addComponent<host::Rigidbody>().isKinematic = true;  // trigger contacts need a body
  step(4);
  // At x = 5 the body is clear of the edge, which shows that the volume is not enabled merely by
  // running.
  EXPECT_FALSE(climb.enabled());
  body.transform().setPosition({0.5f, 0.f, 0.f});
  step(4);
  EXPECT_TRUE(climb.enabled());
  body.transform().setPosition({5.f, 0.f, 0.f});
  step(4);
  // Leaving the edge does not undo it: the volume stays enabled after the body has gone.
  EXPECT_TRUE(climb.enabled());
}

TEST_F(MotionTest, EdgeClimbTriggerWithoutAVolumeWarnsAndSwitchesOff) {
  host::GameObject& edge = world.createObject("Edge");
  auto& activate = edge.addComponent<behaviours::EdgeClimbTriggerActivate>();
  step();
  EXPECT_EQ(logTexts(), (std::vector<std::string>{
                            "EdgeClimbTriggerActivate on Edge has no trigger to activate; it is disabled"}));
  // The component switches itself off, so the missing volume is reported once and not in every
  // frame.
  EXPECT_FALSE(activate.enabled());
}

TEST_F(MotionTest, ExampleScriptAsksForAnEightHundredBySixHundredWindow) {
  // The request is made when the component runs, so the screen is read only after a step.
  world.createObject("Example").addComponent<behaviours::ExampleScript>();
  step();
  const host::Screen& screen = world.service<host::Screen>();
  EXPECT_EQ(screen.width(), 800);
  EXPECT_EQ(screen.height(), 600);
  EXPECT_FALSE(screen.fullScreen());
  EXPECT_EQ(screen.refreshRate(), 0);
}

}  // namespace
