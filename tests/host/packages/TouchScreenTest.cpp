/*
 * Runs TouchScreen::setResolution through a table of cases and compares what TouchScreen reports
 * with the world's Screen service, so that both views have to agree.
 */
#include <gtest/gtest.h>

#include "host/packages/TouchScreen.hpp"
#include "host/render/Screen.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using host::packages::TouchScreen;

class TouchScreenTest : public testing_support::WorldTest {};

TEST_F(TouchScreenTest, SetsSizeWindowModeAndRefreshRateOfTheScreen) {
  struct Case {
    const char* name;
    int width, height;
    bool fullScreen;
    int refreshRate;
    int expectedWidth, expectedHeight, expectedRefreshRate;
  };
  // In the last row width 0 and height -5 both come back as 1, and a rate of -30 as 0, the value
  // the first row uses for the default rate.
  const Case cases[] = {
      {"windowed at the default rate", 800, 600, false, 0, 800, 600, 0},
      {"full screen at 60 Hz", 1280, 720, true, 60, 1280, 720, 60},
      {"degenerate sizes and rates", 0, -5, false, -30, 1, 1, 0},
  };
  // The cases share one world, so each call must also replace what the one before it set.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TouchScreen::setResolution(c.width, c.height, c.fullScreen, c.refreshRate);
    const host::Screen& screen = world.service<host::Screen>();
    EXPECT_EQ(TouchScreen::width(), c.expectedWidth);
    EXPECT_EQ(TouchScreen::height(), c.expectedHeight);
    EXPECT_EQ(screen.width(), c.expectedWidth);
    EXPECT_EQ(screen.height(), c.expectedHeight);
    EXPECT_EQ(TouchScreen::fullScreen(), c.fullScreen);
    EXPECT_EQ(screen.refreshRate(), c.expectedRefreshRate);
  }
}

}  // namespace
