/*
 * Checks the helper that calls a vector of listeners in order with one value. A listener may
 * append to that same vector while it is being called, even though push_back can move the
 * elements, and the newcomer is first called in the next round.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/ui/Listeners.hpp"

namespace {

TEST(ListenersTest, CallInOrderAndListenersAddedDuringACallHearOnlyTheNext) {
  std::vector<std::function<void(int)>> listeners;
  std::vector<std::string> heard;
  listeners.push_back([&](int value) { heard.push_back("first " + std::to_string(value)); });
  listeners.push_back([&](int value) {
    heard.push_back("second " + std::to_string(value));
    // Adds on the value 1 only, so the second round does not grow the list again.
    if (value == 1) listeners.push_back([&](int later) { heard.push_back("added " + std::to_string(later)); });
  });

  host::ui::callListeners(listeners, 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1"}));

  heard.clear();
  host::ui::callListeners(listeners, 2);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 2", "second 2", "added 2"}));
}

}  // namespace
