/*
 * Checks the static instance that InputUtility keeps and the axes it works out from pairs of keys.
 * The instance is shared by the whole process, so the tests also follow it through destruction and
 * into a new world.
 */
#include <gtest/gtest.h>

#include "host/input/Input.hpp"
#include "host/packages/InputUtility.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using host::packages::InputUtility;

class InputUtilityTest : public testing_support::WorldTest {};

TEST_F(InputUtilityTest, TheLatestInstanceAnswersUntilItIsDestroyed) {
  EXPECT_EQ(InputUtility::instance(), nullptr);
  InputUtility& first = world.createObject("First").addComponent<InputUtility>();
  EXPECT_EQ(InputUtility::instance(), &first);
  InputUtility& second = world.createObject("Second").addComponent<InputUtility>();
  EXPECT_EQ(InputUtility::instance(), &second);
  // Destroying the latest instance does not bring back the earlier one: after the step the answer
  // is null although First still exists.
  world.destroy(second.gameObject());
  EXPECT_EQ(InputUtility::instance(), &second);  // destroys wait for the end of the frame
  step();
  EXPECT_EQ(InputUtility::instance(), nullptr);
}

TEST_F(InputUtilityTest, AxesFollowTheirKeyPairs) {
  InputUtility& utility = world.createObject("Utility").addComponent<InputUtility>();
  // The order of the pair matters: holding the second key, E, gives -1. Horizontal and Vertical
  // answer without being bound here, and opposite keys held together cancel to 0.
  utility.bindAxis("Lift", {"Q", "E"});
  struct Case {
    const char* name;
    std::vector<const char*> held;
    float horizontal, vertical, lift;
  };
  const Case cases[] = {
      {"nothing held", {}, 0.f, 0.f, 0.f},
      {"right and down", {"RightArrow", "DownArrow"}, 1.f, -1.f, 0.f},
      {"both horizontal keys", {"RightArrow", "LeftArrow", "UpArrow"}, 0.f, 1.f, 0.f},
      {"a bound pair", {"E"}, 0.f, 0.f, -1.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the keys of the previous case, which would otherwise still be held.
    world.input().reset();
    for (const char* key : c.held) world.input().pressKey(key);
    step();
    EXPECT_EQ(utility.getAxis("Horizontal"), c.horizontal);
    EXPECT_EQ(utility.getAxis("Vertical"), c.vertical);
    EXPECT_EQ(utility.getAxis("Lift"), c.lift);
    EXPECT_EQ(utility.getAxis("Unbound"), 0.f);
  }
}

TEST_F(InputUtilityTest, ANewWorldStartsWithoutAnInstance) {
  world.createObject("Utility").addComponent<InputUtility>();
  // The fixture's world and its utility are still alive here, so creating another world must
  // itself clear the instance.
  auto next = std::make_unique<host::World>();
  EXPECT_EQ(InputUtility::instance(), nullptr);
}

}  // namespace
