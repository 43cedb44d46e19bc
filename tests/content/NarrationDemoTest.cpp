#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/Catalogue.hpp"
#include "host/input/InputScript.hpp"
#include "host/platform/Content.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

// The narration demonstration played by its input script, as the README's command plays it.
class NarrationDemoPlaythrough : public testing_support::WorldTest {
 protected:
  NarrationDemoPlaythrough() {
    frameTime = 0.02f;
    content::registerAll(world);
  }

  void playDemo(float seconds) {
    host::InputScript script =
        host::InputScript::load(host::Content::directory() / "scripts" / "NarrationDemo.input");
    world.loadScene("NarrationDemo2D");
    play(std::move(script), seconds);
  }

  // Each of `milestones` appears in the log, in this order; answers the ones missing.
  std::vector<std::string> missingInOrder(const std::vector<std::string>& milestones) const {
    const std::vector<std::string> texts = logTexts();
    std::vector<std::string> missing;
    auto at = texts.begin();
    for (const std::string& milestone : milestones) {
      auto found = std::find(at, texts.end(), milestone);
      if (found == texts.end()) {
        missing.push_back(milestone);
      } else {
        at = found + 1;
      }
    }
    return missing;
  }
};

TEST_F(NarrationDemoPlaythrough, TheScriptPlaysBothPartsToTheirEnd) {
  playDemo(36.f);
  EXPECT_EQ(
      missingInOrder({"Animator State 1", "Animator State 2", "Animator State 3", "Animator State 0",
                      "Generator1 on", "Generator2 on", "Lift rising", "Generator3 on", "Ending enabled",
                      "The Lobster rides the FinalLift", "FinalLift rising", "The Lobster reached the top",
                      "Box display: 0 of 5 found", "Box display: 1 of 5 found", "Box display: 5 of 5 found",
                      "The key appears", "Key unlocked", "Gate open"}),
      std::vector<std::string>{});
  EXPECT_EQ(world.activeSceneName(), "NarrationDemo3D");
  for (const auto& entry : log.entries()) EXPECT_EQ(entry.level, host::LogLevel::Info) << entry.text;
}

TEST_F(NarrationDemoPlaythrough, EveryNarrationIsHeardWithItsSubtitlesInTurn) {
  playDemo(36.f);
  const std::vector<std::string> narrations = {"Intro",   "Generator1", "Viewpoint", "Generator2",
                                               "Lift",    "Generator3", "Ending",    "Welcome",
                                               "Halfway", "AllFound",   "Unlocked"};
  std::vector<std::string> heard;
  for (const std::string& name : narrations) {
    heard.push_back("Narration started: " + name);
    heard.push_back("Narration ended: " + name);
  }
  EXPECT_EQ(missingInOrder(heard), std::vector<std::string>{});
  EXPECT_EQ(missingInOrder({"Narration started: Intro", "Sound: intro_1 (3 s)",
                            "Subtitle: The power is out again. Three generators, three switches.",
                            "Sound: intro_2 (2.5 s)", "Subtitle: Walk up to each one and press the button.",
                            "Narration ended: Intro"}),
            std::vector<std::string>{});
  EXPECT_EQ(missingInOrder({"Narration started: Unlocked",
                            "Subtitle: Click. The gate opens. That is the end of the demo.",
                            "Narration ended: Unlocked", "Subtitle cleared"}),
            std::vector<std::string>{});
  EXPECT_FALSE(logged("Narration started: Bored")) << "the player never dawdled long enough";
}

TEST_F(NarrationDemoPlaythrough, WithoutInputThePlayerStaysAtTheStartAndTheHintRepeats) {
  world.loadScene("NarrationDemo2D");
  runFor(100.f);
  EXPECT_TRUE(logged("Narration started: Hint"));
  EXPECT_FALSE(logged("Generator1 on"));
  EXPECT_EQ(world.activeSceneName(), "NarrationDemo2D");
  for (const auto& entry : log.entries()) EXPECT_EQ(entry.level, host::LogLevel::Info) << entry.text;
}

TEST_F(NarrationDemoPlaythrough, TheThreeDPartRunsOnItsOwnAndTheBoredNarrationNags) {
  world.loadScene("NarrationDemo3D");
  runFor(25.f);
  EXPECT_EQ(missingInOrder({"Narration started: Welcome", "Box display: 0 of 5 found",
                            "Narration ended: Welcome", "Narration started: Bored",
                            "Subtitle: Still there? The boxes will not find themselves."}),
            std::vector<std::string>{});
  for (const auto& entry : log.entries()) EXPECT_EQ(entry.level, host::LogLevel::Info) << entry.text;
}

}  // namespace
