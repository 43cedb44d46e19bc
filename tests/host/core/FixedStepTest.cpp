/*
 * Checks how frames are divided into fixed physics steps: how many run, how long each reports to
 * be, and what happens when a frame is too long or the clock stands still. A probe component
 * records the time seen in fixedUpdate() and in update(), and a weightless body moving at speed 1
 * turns game time into distance. Probes must be started by a frame without game time before
 * anything is counted. Step and frame lengths are mostly powers of two, so that sums can be
 * compared exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/physics/Rigidbody.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

// Sums what each physics step and each frame report as their time.
class StepProbe : public host::Component {
 public:
  void fixedUpdate() override {
    ++steps;
    // The same deltaTime() call reports the fixed step here and the frame's game time in update();
    // the probe records both to tell them apart.
    stepTime += world().time().deltaTime();
    stepLengths.push_back(world().time().deltaTime());
  }
  void update() override { frameDeltas.push_back(world().time().deltaTime()); }

  int steps = 0;
  double stepTime = 0.0;
  std::vector<float> stepLengths;
  std::vector<float> frameDeltas;
};

// Physics steps reach started components only: one frame with the clock
// stopped starts them without advancing game time.
void startWithoutTime(host::World& world) {
  // The caller's scale is put back afterwards. The frame still calls update(), so a probe's first
  // entry in frameDeltas is this one, with no game time.
  const float scale = world.time().timeScale();
  world.time().setTimeScale(0.f);
  world.step(1.f / 64.f);
  world.time().setTimeScale(scale);
}

class FixedStepTest : public testing_support::WorldTest {
 protected:
  // The members below are initialised before this body runs, in the order of their declaration, so
  // the object exists before its components and all of them exist before the starting frame.
  FixedStepTest() {
    world.time().setFixedDeltaTime(1.f / 64.f);
    body.useGravity = false;
    body.velocity = {1.f, 0.f, 0.f};
    startWithoutTime(world);
  }

  host::GameObject& object = world.createObject("Probe");
  StepProbe& probe = object.addComponent<StepProbe>();
  host::Rigidbody& body = object.addComponent<host::Rigidbody>();
};

class FixedStepAtTimeScale : public FixedStepTest, public testing::WithParamInterface<float> {};

TEST_P(FixedStepAtTimeScale, EachStepLastsOneFixedStepAndABodyCoversItsSpeedTimesGameTime) {
  const float scale = GetParam();
  world.time().setTimeScale(scale);
  // One second of game time in frames of 1/32 s of game time.
  const float frame = (1.f / 32.f) / scale;
  stepWith(frame, 32);

  EXPECT_DOUBLE_EQ(world.time().timeAsDouble(), 1.0);
  EXPECT_EQ(probe.steps, 64);
  EXPECT_DOUBLE_EQ(probe.stepTime, 1.0);
  for (float length : probe.stepLengths) ASSERT_EQ(length, 1.f / 64.f);
  EXPECT_FLOAT_EQ(object.transform().position().x, 1.f);
}

INSTANTIATE_TEST_SUITE_P(Scales, FixedStepAtTimeScale, testing::Values(0.25f, 0.5f, 1.f, 2.f),
                         [](const testing::TestParamInfo<float>& param) {
                           // The scale is written as a percentage because a test name cannot hold
                           // a decimal point: 0.25 becomes "Scale25Percent".
                           return "Scale" + std::to_string(static_cast<int>(param.param * 100.f)) + "Percent";
                         });

TEST_F(FixedStepTest, AStoppedClockRunsNoStepsAndMovesNoBody) {
  world.time().setTimeScale(0.f);
  // Two seconds of real time would be 128 steps at normal scale.
  stepWith(0.25f, 8);
  EXPECT_EQ(probe.steps, 0);
  EXPECT_EQ(object.transform().position().x, 0.f);
}

TEST_F(FixedStepTest, ALongFrameStepsAtMostTheMaximumAndKeepsItsGameTime) {
  struct Case {
    const char* what;
    float frame;
    float maximum;
    int steps;
  };
  // The expected count is the smaller of frame and maximum, divided by 1/64 s and rounded down: a
  // third of a second gives 21.33, hence 21, and a quarter gives 16. A maximum shorter than one
  // step still lets one run.
  const Case cases[] = {
      {"ten seconds, default maximum", 10.f, host::Time::defaultMaximumDeltaTime, 21},
      {"an endless frame", 1e30f, host::Time::defaultMaximumDeltaTime, 21},
      {"maximum of a quarter second", 10.f, 0.25f, 16},
      {"maximum below one step", 10.f, 0.001f, 1},
      {"a frame below the maximum", 0.25f, host::Time::defaultMaximumDeltaTime, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each case starts with game time at zero and no time left over from the case
    // before.
    host::World fresh;
    fresh.time().setFixedDeltaTime(1.f / 64.f);
    fresh.time().setMaximumDeltaTime(c.maximum);
    StepProbe& counted = fresh.createObject("Probe").addComponent<StepProbe>();
    startWithoutTime(fresh);
    fresh.step(c.frame);
    EXPECT_EQ(counted.steps, c.steps);
    // The maximum limits the physics steps, not the clock, which advances by the whole frame.
    EXPECT_EQ(fresh.time().timeAsDouble(), static_cast<double>(c.frame));
    // One more frame of exactly one step must add one step; a retained backlog from the ten-second
    // frame would add many more.
    fresh.step(1.f / 64.f);
    EXPECT_EQ(counted.steps, c.steps + 1) << "the dropped backlog stays dropped";
    // Index 0 belongs to the starting frame, so index 1 is the long one, and update() sees its
    // full, unlimited length.
    EXPECT_EQ(counted.frameDeltas.at(1), c.frame);
  }
}

TEST_F(FixedStepTest, TheMaximumIsOneThirdOfASecondAndRefusesNonPositiveValues) {
  host::Time& time = world.time();
  EXPECT_FLOAT_EQ(time.maximumDeltaTime(), 1.f / 3.f);
  time.setMaximumDeltaTime(0.5f);
  // Zero and negative values are ignored and do not restore the default, so the 0.5 set just
  // before survives both calls.
  time.setMaximumDeltaTime(0.f);
  time.setMaximumDeltaTime(-1.f);
  EXPECT_EQ(time.maximumDeltaTime(), 0.5f);
}

}  // namespace
