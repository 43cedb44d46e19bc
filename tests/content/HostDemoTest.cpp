/*
 * Plays the demo scene frame by frame, collecting each new countdown text until the next scene
 * opens. The collected texts must match the expected sequence and also appear in the log, and the
 * witness object must be present in the new scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/Catalogue.hpp"
#include "host/core/World.hpp"
#include "host/ui/Text.hpp"
#include "tests/support/Required.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

class HostDemoTest : public testing_support::WorldTest {
 protected:
  HostDemoTest() {
    frameTime = 0.03125f;
    content::registerAll(world);
    world.loadScene("HostDemo");
    step();  // the load happens at the start of a frame
  }

  std::string shown(const char* object) {
    return testing_support::componentOf<host::ui::Text>(testing_support::objectNamed(world, object)).text();
  }
};

TEST_F(HostDemoTest, TheCountdownShowsOnScreenAsInTheLogThenTheNextSceneOpensWithTheWitness) {
  std::vector<std::string> screens;
  // The limit is 96 frames of 1/32 s, or 3 s, in case the next scene never opens.
  for (int frame = 0; frame < 96 && world.activeSceneName() == "HostDemo"; ++frame) {
    step();
    // The step may just have changed the scene, and the countdown text must not be looked up
    // there.
    if (world.activeSceneName() != "HostDemo") break;
    const std::string text = shown("CountdownText");
    // Repeats are dropped, so the list holds one entry per change however many frames a text
    // stays.
    if (screens.empty() || screens.back() != text) screens.push_back(text);
  }
  EXPECT_EQ(screens, (std::vector<std::string>{"Countdown 3", "Countdown 2", "Countdown 1",
                                               "Countdown done; next scene in 0.5 s"}));
  EXPECT_EQ(world.activeSceneName(), "HostDemoEnd");
  EXPECT_EQ(shown("Goodbye"), "HostDemoEnd: the witness object came along");
  EXPECT_NE(world.find("Witness"), nullptr);
  const auto texts = logTexts();
  for (const std::string& line : screens) EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
}

}  // namespace
