/*
 * Plays short scripted runs through the game runner and checks the timeline it prints, then checks
 * the timeline's line format by itself. The fixture's run writes the script, starts the game and
 * keeps both output streams, and sceneLines picks out the lines that mark scenes. Real time and
 * game time are compared to the millisecond, which works because the frame time of 1/64 s adds up
 * without rounding.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/game/GameRunner.hpp"
#include "apps/game/TimelineLog.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

// Runs content scenes through the runner with private folders, at a frame
// time exact in binary, and reads back its timeline.
class GameRunnerTest : public testing::Test {
 protected:
  int run(const std::string& scene, float seconds, const std::string& script = {}) {
    apps::RunOptions options;
    options.scene = scene;
    options.frameTime = 1.f / 64.f;
    // For example 2 s become 128 frames. Whole and half seconds give whole frame counts, so the
    // cast cuts nothing off.
    options.frames = static_cast<int>(seconds * 64.f);
    options.dataDir = folders.path() / "data";
    options.cacheDir = folders.path() / "cache";
    if (!script.empty()) {
      options.inputScript = folders.path() / "run.input";
      // The temporary stream is closed at the end of this statement, so the script is complete on
      // disk before the runner opens it.
      std::ofstream(*options.inputScript) << script;
    }
    std::ostringstream out, err;
    const int status = apps::runGame(options, out, err);
    timeline = out.str();
    errors = err.str();
    return status;
  }

  // The timeline's lines that mark scenes.
  std::vector<std::string> sceneLines() const {
    std::vector<std::string> found;
    std::istringstream lines(timeline);
    for (std::string line; std::getline(lines, line);) {
      // Scene lines have the marker right after the time stamp, where a log line has its level, as
      // in "] info:".
      if (line.find("] ===") != std::string::npos) found.push_back(line);
    }
    return found;
  }

  testing_support::TempDir folders;
  std::string timeline;
  std::string errors;
};

TEST_F(GameRunnerTest, ScenesThatLogNothingStillShowWhenTheyWereBuiltAndLeft) {
  // The click at 1 s makes both the leaving of the menu and the building of the level carry the
  // stamp 1.000.
  ASSERT_EQ(run("MainMenu", 2.f, "1 click Play\n"), 0) << errors;
  EXPECT_EQ(sceneLines(), (std::vector<std::string>{
                              "[real    0.000 | game    0.000] === scene \"MainMenu\" (build index 0) ===",
                              "[real    1.000 | game    1.000] === left scene \"MainMenu\" ===",
                              "[real    1.000 | game    1.000] === scene \"Level 1.1\" (build index 1) ===",
                              "[real    2.000 | game    2.000] === left scene \"Level 1.1\": end of run ===",
                          }));
}

TEST_F(GameRunnerTest, EveryLineShowsRealAndGameTimeSoAPauseLinesUpWithTheScript) {
  // Paused from 0.5 to 1 s of real time; Escape at script time 2 quits.
  ASSERT_EQ(run("LVL 2", 5.f, "0.5 tap pauseButton\n1 tap pauseButton\n2 key-tap Escape\n"), 0) << errors;
  // Half a second of pause separates the clocks: 2 s of real time minus 0.5 s give 1.5 s of game
  // time. The run was asked to last 5 s, so the quit is what ended it.
  EXPECT_EQ(sceneLines().back(),
            "[real    2.000 | game    1.500] === left scene \"LVL 2\": the game quit ===");
  // The end of the first frame, 1/64 s or 0.015625 s, printed with three decimals.
  EXPECT_NE(timeline.find("[real    0.016 | game    0.016] info: ad_display\n"), std::string::npos)
      << timeline;
}

TEST(TimelineLogTest, TheLaterLinesOfAMessageStayClearOfTheTimeColumn) {
  std::ostringstream out;
  apps::TimelineLog timeline(out);
  // The message's own final line break must not produce an empty line after the indented one.
  timeline.write(host::LogLevel::Info, "Keys: Press L to load the save\n(reload the saved scene)\n");
  const std::string stamp = "[real    0.000 | game    0.000] ";
  const std::string indent(stamp.size(), ' ');
  EXPECT_EQ(out.str(),
            stamp + "info: Keys: Press L to load the save\n" + indent + "(reload the saved scene)\n");
}

// Lines carry the times of the world the timeline follows while it lives, and
// none once it is gone.
TEST(TimelineLogTest, LinesCarryTheFollowedWorldsTimesWhileItLives) {
  std::ostringstream out;
  apps::TimelineLog timeline(out);
  {
    host::World world;
    timeline.follow(world);
    world.step(0.25f);
    timeline.write(host::LogLevel::Info, "during");
  }
  // The world was destroyed at the end of the block while the timeline lives on, so the stamp must
  // fall back to zero instead of reading the dead world.
  timeline.write(host::LogLevel::Info, "after");
  EXPECT_EQ(out.str(),
            "[real    0.250 | game    0.250] info: during\n[real    0.000 | game    0.000] info: after\n");
}

TEST_F(GameRunnerTest, SecondsCountRealTimeSoAPausedRunEndsOnTime) {
  ASSERT_EQ(run("LVL 2", 3.f, "0.5 tap pauseButton\n1 tap pauseButton\n"), 0) << errors;
  // The frame count covers paused time too: 3 s of real time pass, 2.5 s of them in the game.
  EXPECT_EQ(sceneLines().back(), "[real    3.000 | game    2.500] === left scene \"LVL 2\": end of run ===");
}

TEST_F(GameRunnerTest, AnUnknownSceneOrAMalformedScriptIsAUsageErrorNamingItThatCreatesNoFolder) {
  // The script itself is written beside these two folders, so its presence does not disturb the
  // check.
  const auto noFolderMade = [&] {
    EXPECT_FALSE(std::filesystem::exists(folders.path() / "data"));
    EXPECT_FALSE(std::filesystem::exists(folders.path() / "cache"));
  };
  EXPECT_EQ(run("NoSuchScene", 1.f), 2);
  EXPECT_EQ(errors, "game: no scene named \"NoSuchScene\" (see --list-scenes)\n");
  noFolderMade();

  // The first line is valid, so the message has to point at the second, and the good first line
  // must not start the run.
  EXPECT_EQ(run("MainMenu", 1.f, "0.5 click Play\n1 key-tap Escpe\n"), 2);
  EXPECT_NE(errors.find("line 2"), std::string::npos) << errors;
  EXPECT_NE(errors.find("unknown key 'Escpe'"), std::string::npos) << errors;
  noFolderMade();
}

}  // namespace
