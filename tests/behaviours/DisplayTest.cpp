/*
 * Checks two frame-rate counters: a component that refreshes on a timer and draws a label, and a
 * static counter that averages batches of rates. Both run on game time, so stopping it freezes
 * them. The static counter's state outlives any object and is cleared when a world is constructed,
 * which lets each test start from zero.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "behaviours/FpsDisplay.hpp"
#include "behaviours/StFPS.hpp"
#include "host/core/Time.hpp"
#include "host/render/Gui.hpp"
#include "host/render/Screen.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using behaviours::FpsDisplay;
using behaviours::StFPS;

class DisplayTest : public testing_support::WorldTest {};

TEST_F(DisplayTest, FpsDisplayReportsSixtyAtASteadySixtyFramesASecondRefreshedEveryFifthOfASecond) {
  frameTime = 1.f / 60.f;
  FpsDisplay& display = world.createObject("FPS").addComponent<FpsDisplay>();
  std::vector<float> refreshes;
  for (int frame = 0; frame < 120; ++frame) {
    const float before = display.startTime;
    step();
    // A changed start time is the sign of a refresh; the frame count has to be back at 0 in that
    // same frame.
    if (display.startTime != before) {
      refreshes.push_back(display.startTime);
      EXPECT_EQ(display.fps, 60) << "refresh at " << display.startTime;
      EXPECT_EQ(display.flameCnt, 0);
    }
  }
  ASSERT_EQ(refreshes.size(), 9u);
  // The first frame that reaches 0.2 s since the last refresh refreshes.
  for (std::size_t i = 1; i < refreshes.size(); ++i) {
    EXPECT_GE(refreshes[i] - refreshes[i - 1], 0.2f - 1e-5f);
    // 0.2 s is 12 frames of 1/60 s, but rounding in the running time can leave the twelfth just
    // short, so a gap may be one frame longer.
    EXPECT_LE(refreshes[i] - refreshes[i - 1], 0.2f + 1.f / 60.f + 1e-5f);
  }
}

TEST_F(DisplayTest, FpsDisplayStandsStillWhileGameTimeDoes) {
  FpsDisplay& display = world.createObject("FPS").addComponent<FpsDisplay>();
  runFor(1.f);
  const int shown = display.fps;
  // Without a refresh behind it the rate would still be 0, and the comparison after the stop would
  // prove nothing.
  ASSERT_GT(shown, 0);
  const float dtBefore = display.dt;
  world.time().setTimeScale(0.f);
  runFor(1.f);
  EXPECT_EQ(display.fps, shown);
  EXPECT_EQ(display.dt, dtBefore);
}

TEST_F(DisplayTest, FpsDisplayDrawsItsLabelInTheBottomTenthOfTheScreen) {
  world.service<host::Screen>().setResolution(800, 605);
  FpsDisplay& display = world.createObject("FPS").addComponent<FpsDisplay>();
  step();
  // Written by hand so the text is known; this relies on no refresh falling in the next step.
  display.fps = 42;
  step();
  const auto& drawn = world.service<host::Gui>().drawn();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text, "FPS:42");
  // A tenth of 605 is cut to 60 whole pixels, which puts the top at 605 - 60 = 545. The font size
  // is 60 too.
  EXPECT_EQ(drawn[0].rect, (host::Rect{0.f, 545.f, 800.f, 60.f}));
  EXPECT_EQ(drawn[0].style, (host::GuiStyle{host::TextAnchor::UpperLeft, 60, core::RgbaF::white()}));
}

TEST_F(DisplayTest, StFpsCounterAveragesEveryThreeRatesWithAFrameUpdateOfTwo) {
  // Frame rates 32, 16, 8 | 4, 8, 16 | 32: the first average comes on the
  // fourth call, the next on the seventh; in between the last one stands.
  const float frameTimes[] = {1.f / 32, 1.f / 16, 1.f / 8, 1.f / 4, 1.f / 8, 1.f / 16, 1.f / 32};
  // (32 + 16 + 8) / 3 = 18.67 rounds to 19, and (4 + 8 + 16) / 3 = 9.33 to 9. The rate of the
  // averaging call itself opens the next batch, which is why 32 is left in the buffer at the end.
  const int expected[] = {0, 0, 0, 19, 19, 19, 9};
  for (std::size_t call = 0; call < std::size(frameTimes); ++call) {
    SCOPED_TRACE("call " + std::to_string(call + 1));
    stepWith(frameTimes[call]);
    EXPECT_EQ(StFPS::Counter(2, 123.f), expected[call]);  // the argument's frame time is not read
  }
  EXPECT_EQ(StFPS::fpsBuffer, (std::vector<float>{32.f}));
}

TEST_F(DisplayTest, StFpsTakesNoSampleWhileGameTimeStandsStill) {
  world.time().setTimeScale(0.f);
  step();
  // A frame time of 0 has no finite rate, so nothing may be stored.
  EXPECT_EQ(StFPS::Counter(0, 0.f), 0);
  EXPECT_TRUE(StFPS::fpsBuffer.empty());
  world.time().setTimeScale(1.f);
  stepWith(0.5f);
  EXPECT_EQ(StFPS::Counter(0, 0.f), 0);
  stepWith(0.25f);
  // With an update of 0 one stored rate is enough: this call returns the 2 from the 0.5 s frame,
  // not its own rate of 4.
  EXPECT_EQ(StFPS::Counter(0, 0.f), 2);
}

TEST_F(DisplayTest, StFpsStartsOverWithEveryWorld) {
  step();
  StFPS::Counter(0, 0.f);
  StFPS::Counter(0, 0.f);
  ASSERT_NE(StFPS::fps, 0);
  // The fixture's world is still alive here, so it is the construction of a world, not the end of
  // one, that resets the counter.
  auto next = std::make_unique<host::World>();
  EXPECT_EQ(StFPS::fps, 0);
  EXPECT_TRUE(StFPS::fpsBuffer.empty());
  EXPECT_EQ(StFPS::fpsB, 0.f);
}

}  // namespace
