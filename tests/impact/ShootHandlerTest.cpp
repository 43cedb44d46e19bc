/*
 * Checks the path from a pointer press to a hit on a body part. A press is noted in its own frame
 * and shot in a physics step of a later one, as a ray from the main camera through the pointer's
 * position at the press; the nearest object is logged and its handler, if it has one, gets the
 * hit. Other tests cover what must not shoot: presses dropped by a pause, targets out of reach and
 * a missing main camera. Escape loads the first scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/core/Scenes.hpp"
#include "host/core/Time.hpp"
#include "host/input/Input.hpp"
#include "host/physics/BoxCollider.hpp"
#include "host/render/Camera.hpp"
#include "impact/BaseHandler.hpp"
#include "impact/ShootHandler.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using core::Vec3;

// A body part that notes the hits it is given.
class HitRecorder : public impact::BaseHandler {
 public:
  struct Hit {
    Vec3 pos, direction, normal;
    bool isFatal;
  };
  std::vector<Hit> hits;

  // The base version is not called, so no health is counted and no hub is needed.
  void ImpactHandler(Vec3 pos, Vec3 hitDirection, Vec3 hitNormal, bool isFatal) override {
    hits.push_back({pos, hitDirection, hitNormal, isFatal});
  }
};

// A main camera at the origin looking along +z with the shooting probe, on
// the default 1920 x 1080 screen, one physics step a frame.
class ShootHandlerTest : public testing_support::WorldTest {
 protected:
  ShootHandlerTest() {
    // As the first scene added, this one has index 0, the one that Escape loads.
    world.scenes().add("Menu", [](host::World& w) { w.createObject("MenuRoot"); });
    camera.setTag(std::string(host::Camera::kMainCameraTag));
    camera.addComponent<host::Camera>();
    camera.addComponent<impact::ShootHandler>();
    step();
  }

  host::GameObject& target(const char* name, Vec3 position) {
    host::GameObject& object = world.createObject(name);
    object.transform().setPosition(position);
    // The default box reaches half a unit from its centre, so a target at z = 5 is first met at z
    // = 4.5.
    object.addComponent<host::BoxCollider>();
    return object;
  }

  // Presses and releases pointer button 0 at (x, y), a frame each.
  void click(float x = 960.f, float y = 540.f) {
    world.input().setPointer(x, y);
    world.input().pressMouse(0);
    step();
    world.input().releaseMouse(0);
    // The press frame's physics step comes before the press is noted, so the shot falls in this
    // second frame.
    step();
  }

  host::GameObject& camera = world.createObject("Main Camera");
};

TEST_F(ShootHandlerTest, APressHitsTheBodyPartUnderThePointer) {
  auto& part = target("Torso", {0, 0, 5}).addComponent<HitRecorder>();
  target("Wall", {0, 0, 9});
  click();
  ASSERT_EQ(part.hits.size(), 1u);
  EXPECT_TRUE(core::approxEqual(part.hits[0].pos, {0, 0, 4.5f}, 1e-4f));
  EXPECT_TRUE(core::approxEqual(part.hits[0].direction, {0, 0, 1}));
  EXPECT_TRUE(core::approxEqual(part.hits[0].normal, {0, 0, -1}));
  EXPECT_FALSE(part.hits[0].isFatal);
  EXPECT_EQ(logTexts(), std::vector<std::string>{"You selected the Torso"});
}

TEST_F(ShootHandlerTest, APressOffCentreFollowsThePointersRay) {
  auto& left = target("LeftArm", {-3, 0, 5}).addComponent<HitRecorder>();
  auto& centre = target("Torso", {0, 0, 5}).addComponent<HitRecorder>();
  // The screen point whose ray passes through (-3, 0, 5).
  const Vec3 screenPoint = camera.getComponent<host::Camera>()->worldToScreenPoint({-3, 0, 5});
  click(screenPoint.x, screenPoint.y);
  EXPECT_EQ(left.hits.size(), 1u);
  EXPECT_TRUE(centre.hits.empty());
  EXPECT_TRUE(core::approxEqual(left.hits.at(0).direction, Vec3{-3, 0, 5}.normalized(), 1e-3f));
}

TEST_F(ShootHandlerTest, AnObjectWithoutAHandlerIsOnlyNamed) {
  target("Crate", {0, 0, 5});
  click();
  EXPECT_EQ(logTexts(), std::vector<std::string>{"You selected the Crate"});
}

TEST_F(ShootHandlerTest, ARayThatMeetsNothingWithinAHundredUnitsLogsAndHitsNothing) {
  // The near face lies at 100.5, just beyond the ray's reach of 100.
  auto& far = target("FarTorso", {0, 0, 101}).addComponent<HitRecorder>();
  click();
  click(0.f, 0.f);
  EXPECT_TRUE(far.hits.empty());
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(ShootHandlerTest, OnePressIsOneShotEvenInAFrameOfSeveralPhysicsSteps) {
  auto& part = target("Torso", {0, 0, 5}).addComponent<HitRecorder>();
  world.input().setPointer(960.f, 540.f);
  world.input().pressMouse(0);
  step();
  world.input().releaseMouse(0);
  // The press is shot in the first of these three steps; were it not cleared then, the other two
  // would shoot again.
  stepWith(3 * world.time().fixedDeltaTime());
  EXPECT_EQ(part.hits.size(), 1u);
}

TEST_F(ShootHandlerTest, APressInAFrameWithoutAPhysicsStepIsShotInTheNextStep) {
  auto& part = target("Torso", {0, 0, 5}).addComponent<HitRecorder>();
  const float shortFrame = world.time().fixedDeltaTime() * 0.4f;
  world.input().setPointer(960.f, 540.f);
  world.input().pressMouse(0);
  stepWith(shortFrame);
  world.input().releaseMouse(0);
  world.input().setPointer(0.f, 0.f);  // moved away before the shot: the press's position counts
  // Frames of 0.4 physics steps add up to 0.4, 0.8, 1.2 and 1.6, so the only physics step comes
  // two frames after the press.
  stepWith(shortFrame, 3);
  EXPECT_EQ(part.hits.size(), 1u);
}

struct PausedPress {
  const char* name;
  bool pausedBeforeThePress;  // else the press's own frame pauses the game, as a pause button does
  bool escape;                // else pointer button 0
};

void PrintTo(const PausedPress& c, std::ostream* out) { *out << c.name; }

class PausedPresses : public ShootHandlerTest, public testing::WithParamInterface<PausedPress> {};

TEST_P(PausedPresses, AreDroppedAndDoNotActOnResuming) {
  auto& part = target("Torso", {0, 0, 5}).addComponent<HitRecorder>();
  world.input().setPointer(960.f, 540.f);
  if (GetParam().pausedBeforeThePress) {
    world.time().setTimeScale(0.f);
    step();
  }
  if (GetParam().escape) {
    world.input().pressKey("Escape");
  } else {
    world.input().pressMouse(0);
  }
  step();
  world.input().releaseKey("Escape");
  world.input().releaseMouse(0);
  // The case that does not pause beforehand pauses here, after its press was noted but before a
  // physics step could shoot it.
  world.time().setTimeScale(0.f);
  step(2);
  world.time().setTimeScale(1.f);
  // With time running again, a press that had been kept would now shoot or load the scene.
  step(3);
  EXPECT_TRUE(part.hits.empty());
  EXPECT_EQ(world.find("MenuRoot"), nullptr) << "no scene load";
}

INSTANTIATE_TEST_SUITE_P(Cases, PausedPresses,
                         testing::Values(PausedPress{"ClickWhilePausedAsOnAResumeButton", true, false},
                                         PausedPress{"EscapeWhilePaused", true, true},
                                         PausedPress{"ClickWhoseFramePausesAsOnAPauseButton", false, false}),
                         testing_support::CaseName());

TEST_F(ShootHandlerTest, EscapeLoadsTheFirstScene) {
  world.input().pressKey("Escape");
  step(3);
  EXPECT_EQ(world.activeSceneIndex(), 0);
  EXPECT_NE(world.find("MenuRoot"), nullptr);
}

TEST_F(ShootHandlerTest, WithoutAMainCameraAPressIsReported) {
  // The camera component stays; only the tag that marks it as the main one is gone.
  camera.setTag("Untagged");
  target("Torso", {0, 0, 5});
  click();
  EXPECT_EQ(logTexts(), std::vector<std::string>{"Main Camera: no main camera to shoot from"});
}

}  // namespace
