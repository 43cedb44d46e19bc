/*
 * Steps a world in frames of 0.2 seconds and compares the fade component's own state (`_time`,
 * `_alpha`, `_done`) with the black picture its GUI pass lays over an 800 by 600 screen. The two
 * differ on purpose: a pass draws the alpha left by the pass before it, so what `drawnAlpha()`
 * reads back trails `_alpha` by one frame.
 */
#include <gtest/gtest.h>

#include <optional>

#include "gameflow/FadeCamera.hpp"
#include "host/core/Time.hpp"
#include "host/input/Input.hpp"
#include "host/platform/Application.hpp"
#include "host/render/Gui.hpp"
#include "host/render/Screen.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using gameflow::FadeCamera;

class FadeCameraTest : public testing_support::WorldTest {
 protected:
  FadeCameraTest() {
    frameTime = 0.2f;
    world.service<host::Screen>().setResolution(800, 600);
  }

  FadeCamera& fade = world.createObject("Camera").addComponent<FadeCamera>();

  // The alpha this frame's GUI pass drew over the screen, if it drew.
  std::optional<float> drawnAlpha() {
    // An empty optional means that no picture was drawn, which is not the same as a drawn alpha of
    // 0. The alpha comes back from an 8-bit pixel, hence the tolerance of half a step (0.5 / 255)
    // in the tests.
    const auto& drawn = world.service<host::Gui>().drawn();
    if (drawn.empty()) return std::nullopt;
    EXPECT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn.front().rect, (host::Rect{0.f, 0.f, 800.f, 600.f}));
    const core::Rgba32 pixel = drawn.front().texture->uploadedPixel(0, 0);
    EXPECT_EQ((core::Rgba32{pixel.r, pixel.g, pixel.b, 255}), (core::Rgba32{0, 0, 0, 255}));
    return static_cast<float>(pixel.a) / 255.f;
  }
};

TEST_F(FadeCameraTest, TheDefaultCurveFadesFromBlackToClearInOneSecond) {
  EXPECT_FLOAT_EQ(fade.FadeCurve.evaluate(0.f), 1.f);
  EXPECT_FLOAT_EQ(fade.FadeCurve.evaluate(0.6f), 0.7f);
  EXPECT_FLOAT_EQ(fade.FadeCurve.evaluate(1.f), 0.f);
  // Between keys the curve follows their tangents, not a straight line.
  EXPECT_NEAR(fade.FadeCurve.evaluate(0.3f), 0.985f, 1e-5f);
  // A straight line between the values checked above would give 0.35 here and 0.85 at 0.3.
  EXPECT_NEAR(fade.FadeCurve.evaluate(0.8f), 0.29f, 1e-5f);
}

TEST_F(FadeCameraTest, EachPassDrawsTheAlphaOfThePassBeforeAndTheFadeStopsAtZero) {
  step();
  EXPECT_NEAR(fade._time, 0.2f, 1e-6f);
  EXPECT_NEAR(*drawnAlpha(), 1.f, 0.5f / 255.f);  // the first pass draws full black
  step(2);
  EXPECT_NEAR(fade._time, 0.6f, 1e-5f);
  EXPECT_NEAR(fade._alpha, 0.7f, 1e-4f);
  EXPECT_NEAR(*drawnAlpha(), fade.FadeCurve.evaluate(0.4f), 0.5f / 255.f);

  // Five frames make 1.0 second, so `_alpha` is 0, while the picture still shows the curve at 0.8.
  step(2);
  EXPECT_FLOAT_EQ(fade._alpha, 0.f);
  EXPECT_TRUE(fade._done);
  EXPECT_NEAR(*drawnAlpha(), 0.29f, 0.5f / 255.f);  // still lagging one pass behind

  // Once done, the clock stands still too: a sixth counted frame would have made it 1.2.
  step();
  EXPECT_EQ(drawnAlpha(), std::nullopt);
  EXPECT_NEAR(fade._time, 1.f, 1e-5f);
}

TEST_F(FadeCameraTest, RedoFadeAndResetStartAgainFromBlack) {
  for (const char* restart : {"RedoFade", "Reset"}) {
    SCOPED_TRACE(restart);
    step(6);
    ASSERT_TRUE(fade._done);
    fade.gameObject().sendMessage(restart);
    EXPECT_FALSE(fade._done);
    EXPECT_FLOAT_EQ(fade._alpha, 1.f);
    EXPECT_FLOAT_EQ(fade._time, 0.f);
    step();
    EXPECT_NEAR(*drawnAlpha(), 1.f, 0.5f / 255.f) << restart;
  }
}

TEST_F(FadeCameraTest, TheFadeHoldsWhileTheTimeScaleIsZero) {
  step(2);
  world.time().setTimeScale(0.f);
  // The fade is 0.4 seconds in; five more counted frames would have finished it.
  const float alpha = fade._alpha;
  step(5);
  EXPECT_FLOAT_EQ(fade._alpha, alpha);
  EXPECT_FALSE(fade._done);
}

TEST_F(FadeCameraTest, EscapeQuits) {
  step();
  EXPECT_FALSE(world.application().quitRequested());
  world.input().pressKey("Escape");
  step();
  EXPECT_TRUE(world.application().quitRequested());
}

}  // namespace
