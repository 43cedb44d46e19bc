/*
 * Checks the limits that scroll views and the screen put on the values they are given:
 * out-of-range input is pulled to the nearest allowed value.
 */
#include <gtest/gtest.h>

#include "host/render/Screen.hpp"
#include "host/core/World.hpp"
#include "host/ui/ScrollView.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using testing_support::WorldTest;

class UiWidgets : public WorldTest {};

TEST_F(UiWidgets, ScrollPositionsStayWithinTheContent) {
  auto& view = world.createObject("Panel").addComponent<host::ui::ScrollView>();
  // A new view starts at 1, not 0.
  EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 1.f);
  view.setVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 0.25f);
  // Positions are clamped to 0 and 1, so -0.5 reads back as 0 and 3 as 1.
  view.setVerticalNormalizedPosition(-0.5f);
  EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 0.f);
  view.setHorizontalNormalizedPosition(3.f);
  EXPECT_FLOAT_EQ(view.horizontalNormalizedPosition(), 1.f);
}

TEST_F(UiWidgets, ScreenSizeIsSettableAndNeverBelowOnePixel) {
  auto& screen = world.service<host::Screen>();
  EXPECT_EQ(screen.height(), host::Screen::defaultHeight);
  // The zero height is raised to 1 while the valid width is kept.
  screen.setResolution(800, 0);
  EXPECT_EQ(screen.width(), 800);
  EXPECT_EQ(screen.height(), 1);
}

}  // namespace
