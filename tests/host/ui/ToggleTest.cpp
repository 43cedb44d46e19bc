/*
 * Checks that a toggle tells its listeners about real changes only, in the order in which they
 * were added.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/core/GameObject.hpp"
#include "host/ui/Toggle.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

class ToggleTest : public testing_support::WorldTest {
 protected:
  host::ui::Toggle& toggle = world.createObject("Toggle").addComponent<host::ui::Toggle>();
};

TEST_F(ToggleTest, ListenersHearEachChangeOfStateInOrder) {
  std::vector<bool> heard;
  std::vector<int> order;
  toggle.addValueChangedListener([&](bool on) {
    heard.push_back(on);
    order.push_back(1);
  });
  toggle.addValueChangedListener([&](bool) { order.push_back(2); });
  toggle.setIsOn(true);
  // Repeats the current state, so nobody is told: three calls give two notifications, and each of
  // them runs listener 1 before listener 2.
  toggle.setIsOn(true);
  toggle.setIsOn(false);
  EXPECT_FALSE(toggle.isOn());
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2}));
}

}  // namespace
