/*
 * Plays the two-part narration demonstration, either from its recorded input script or by loading
 * a scene and letting it run, and judges the result from the captured log. The fixture registers
 * the content but loads no scene, so each test picks where to start before it lets time pass. Most
 * checks go through a helper that looks for lines in order and hands back the ones it could not
 * find, so a failure prints the missing lines. Log levels, counts and the active scene cover what
 * such an ordered search cannot show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/Catalogue.hpp"
#include "host/core/GameObject.hpp"
#include "host/input/InputScript.hpp"
#include "host/platform/Paths.hpp"
#include "narration/InteractiveNarrationTrigger.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

// The narration demonstration played by its input script, as the README's command plays it.
class NarrationDemoPlaythrough : public testing_support::WorldTest {
 protected:
  // Registering the content comes before any scene is loaded by name; the loading itself is left
  // to the tests, since some start in the 2D part and others in the 3D part.
  NarrationDemoPlaythrough() {
    frameTime = 0.02f;
    content::registerAll(world);
  }

  // The script is read afresh on each call because play() takes it over by move. The scene is
  // loaded just before playing, so the script's times count from the scene's start.
  void playDemo(float seconds) {
    host::InputScript script =
        host::InputScript::load(world.paths().content / "scripts" / "NarrationDemo.input");
    world.loadScene("NarrationDemo2D");
    play(std::move(script), seconds);
  }

  // Each of `milestones` appears in the log, in this order; answers the ones missing.
  std::vector<std::string> missingInOrder(const std::vector<std::string>& milestones) const {
    // The search moves forward only, so other lines may lie between two milestones. For the log A,
    // X, B, C and the milestones A, Q, C, it finds A, reports Q and still finds C.
    const std::vector<std::string> texts = logTexts();
    std::vector<std::string> missing;
    auto at = texts.begin();
    for (const std::string& milestone : milestones) {
      auto found = std::find(at, texts.end(), milestone);
      if (found == texts.end()) {
        // The position stays where it was, so one absent milestone does not make the later ones
        // look absent too.
        missing.push_back(milestone);
      } else {
        // Stepping past the match keeps one log line from answering for two equal milestones:
        // asking for A twice needs two A lines.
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
  // The 2D scene was loaded at the start, so this shows that the play itself led on to the second
  // part.
  EXPECT_EQ(world.activeSceneName(), "NarrationDemo3D");
  // A warning or an error anywhere in the run fails the test, even when the milestones were
  // reached.
  for (const auto& entry : log.entries()) EXPECT_EQ(entry.level, host::LogLevel::Info) << entry.text;
}

TEST_F(NarrationDemoPlaythrough, EveryNarrationIsHeardWithItsSubtitlesInTurn) {
  playDemo(36.f);
  const std::vector<std::string> narrations = {"Intro",   "FirstGenerator", "Viewpoint", "SecondGenerator",
                                               "Lift",    "ThirdGenerator", "Ending",    "Welcome",
                                               "Halfway", "AllFound",       "Unlocked"};
  // Each narration gives a start and an end line, so the end of one must be found before the start
  // of the next. The eleven names give 22 lines in a row, spanning both parts.
  std::vector<std::string> heard;
  for (const std::string& name : narrations) {
    heard.push_back("Narration started: " + name);
    heard.push_back("Narration ended: " + name);
  }
  EXPECT_EQ(missingInOrder(heard), std::vector<std::string>{});
  // This search begins again at the top of the log, so it checks the lines inside one narration
  // independently of the sequence above.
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

// Staying at the start is judged by its effects, no first generator switched on and the scene
// unchanged, rather than by the player's position.
TEST_F(NarrationDemoPlaythrough, WithoutInputThePlayerStaysAtTheStartAndTheHintRepeats) {
  world.loadScene("NarrationDemo2D");
  runFor(100.f);
  EXPECT_TRUE(logged("Narration started: Hint"));
  EXPECT_FALSE(logged("Generator1 on"));
  EXPECT_EQ(world.activeSceneName(), "NarrationDemo2D");
  for (const auto& entry : log.entries()) EXPECT_EQ(entry.level, host::LogLevel::Info) << entry.text;
}

TEST_F(NarrationDemoPlaythrough, TheGeneratorsLinesCountHowManyAreOnWhicheverIsSwitchedOn) {
  world.loadScene("NarrationDemo2D");
  runFor(7.f);
  // The order differs from the numbering on purpose of the check: Generator3 must bring the "One
  // down" line and Generator2 the "And three" line, which shows that the count chooses the line
  // and not the generator.
  for (const char* name : {"Generator3", "Generator1", "Generator2"}) {
    SCOPED_TRACE(name);
    host::GameObject* generator = world.find(name);
    ASSERT_NE(generator, nullptr);
    auto* trigger = generator->getComponent<Voxtale::InteractiveNarrationTrigger>();
    ASSERT_NE(trigger, nullptr);
    trigger->Trigger();
    // Time for the line to be spoken before the next generator is triggered.
    runFor(4.f);
  }
  EXPECT_EQ(missingInOrder({"Subtitle: One down. It coughs, then it hums.", "Generator3 on",
                            "Subtitle: Two. The lift should have power now.", "Generator1 on",
                            "Subtitle: And three.", "Generator2 on", "Ending enabled"}),
            std::vector<std::string>{})
      << testing::PrintToString(logTexts());
}

TEST_F(NarrationDemoPlaythrough, AtTheHandOverOnlyTheNarratorThatCarriesOverSpeaks) {
  world.loadScene("NarrationDemo2D");
  runFor(7.f);  // the intro is over; the 3D part's welcome starts in its first frame
  ASSERT_TRUE(logged("Narration ended: Intro"));
  world.loadScene("NarrationDemo3D");
  runFor(1.f);
  const std::vector<std::string> texts = logTexts();
  SCOPED_TRACE(testing::PrintToString(texts));
  // Counts exact matches, because an ordered search would be satisfied by a line that appeared
  // twice, and here a second welcome is the failure to catch.
  const auto times = [&](const std::string& text) { return std::count(texts.begin(), texts.end(), text); };
  for (const std::string& text : texts) EXPECT_EQ(text.find("(unnamed)"), std::string::npos) << text;
  EXPECT_EQ(times("Narration started: Welcome"), 1);
  EXPECT_EQ(times("Sound: welcome (3 s)"), 1);
  EXPECT_EQ(times("Subtitle: Five boxes are hidden here. Find them all and the key will show itself."), 1);
  EXPECT_FALSE(logged("Ending enabled")) << "no generator was switched on";
}

TEST_F(NarrationDemoPlaythrough, TheThreeDPartRunsOnItsOwnAndTheBoredNarrationNags) {
  // The 3D scene is loaded directly, so nothing carried over from the 2D part can help it along.
  world.loadScene("NarrationDemo3D");
  runFor(25.f);
  EXPECT_EQ(missingInOrder({"Narration started: Welcome", "Box display: 0 of 5 found",
                            "Narration ended: Welcome", "Narration started: Bored",
                            "Subtitle: Still there? The boxes will not find themselves."}),
            std::vector<std::string>{});
  for (const auto& entry : log.entries()) EXPECT_EQ(entry.level, host::LogLevel::Info) << entry.text;
}

}  // namespace
