/*
 * Checks how the game's command line is turned into options, a listing, a help text or a refusal.
 * Each test goes through parse, which calls the real parser with string streams in place of the
 * console, so both the result and the stream a message went to can be checked. Refusals are a
 * table of bad command lines that share one test, and accepted lines are compared with the frames,
 * frame time, scene and folders they should give.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "apps/game/CommandLine.hpp"

namespace {

using apps::CommandLine;

struct Parsed {
  CommandLine line;
  std::string out;
  std::string err;
};

Parsed parse(const std::vector<std::string>& words) {
  // The first entry stands for the program's name, as in main. The other pointers refer to strings
  // owned by words, which outlives the call.
  std::vector<const char*> argv{"game"};
  for (const std::string& word : words) argv.push_back(word.c_str());
  std::ostringstream out, err;
  CommandLine line = apps::parseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
  return {line, out.str(), err.str()};
}

struct Refusal {
  const char* name;
  std::vector<std::string> words;
  const char* named;  // the option (or text) the message must name
};

// GoogleTest finds this overload by the type's namespace and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class RefusedCommandLine : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedCommandLine, ExitsTwoWithOneShortLineNamingTheOption) {
  const Parsed parsed = parse(GetParam().words);
  EXPECT_EQ(parsed.line.action, CommandLine::Action::Exit);
  EXPECT_EQ(parsed.line.exitStatus, 2);
  EXPECT_TRUE(parsed.out.empty()) << parsed.out;
  const std::string first = parsed.err.substr(0, parsed.err.find('\n'));
  // Searching backwards from position 0 can only match at the very start, so this is a test for
  // the prefix.
  EXPECT_EQ(first.rfind("game: ", 0), 0u) << parsed.err;
  EXPECT_NE(first.find(GetParam().named), std::string::npos) << parsed.err;
  EXPECT_LT(first.size(), 120u) << parsed.err;
}

// Several values are legal numbers that fail for their size: 1e-50 is positive as a double but
// becomes 0 as a float, 99999999999 exceeds the 2147483647 of a 32-bit int, and 0.001 s is only
// 0.06 of the default frame of 1/60 s. The 1e30 case expects "1e+30", the way a stream prints that
// number. Others are wrong only in combination, such as --frames with --seconds.
INSTANTIATE_TEST_SUITE_P(
    UsageErrors, RefusedCommandLine,
    testing::Values(Refusal{"SecondsNan", {"--seconds", "nan"}, "--seconds"},
                    Refusal{"SecondsInf", {"--seconds", "inf"}, "--seconds"},
                    Refusal{"SecondsZero", {"--seconds", "0"}, "--seconds"},
                    Refusal{"SecondsNegative", {"--seconds", "-1"}, "--seconds"},
                    Refusal{"SecondsWord", {"--seconds", "soon"}, "--seconds"},
                    Refusal{"SecondsMissing", {"--seconds"}, "--seconds"},
                    Refusal{"SecondsOverflowingTheFrameCount", {"--seconds", "1e30"}, "--seconds 1e+30"},
                    Refusal{"SecondsShorterThanAFrame", {"--seconds", "0.001"}, "shorter than one frame"},
                    Refusal{"FrameTimeZero", {"--frame-time", "0"}, "--frame-time"},
                    Refusal{"FrameTimeNan", {"--frame-time", "nan"}, "--frame-time"},
                    Refusal{"FrameTimeNegative", {"--frame-time", "-0.5"}, "--frame-time"},
                    Refusal{"FrameTimeBelowAFloat", {"--frame-time", "1e-50"}, "--frame-time"},
                    Refusal{"FramesZero", {"--frames", "0"}, "--frames"},
                    Refusal{"FramesNegative", {"--frames", "-3"}, "--frames"},
                    Refusal{"FramesFraction", {"--frames", "2.5"}, "--frames"},
                    Refusal{"FramesBeyondTheCount", {"--frames", "99999999999"}, "--frames"},
                    Refusal{"FramesWithSeconds", {"--frames", "10", "--seconds", "2"}, "--frames"},
                    Refusal{"RecordEveryZero", {"--record", "rec", "--record-every", "0"}, "--record-every"},
                    Refusal{"RecordEveryWithoutRecord", {"--record-every", "5"}, "--record-every"},
                    Refusal{"RecordIntoAnEmptyName", {"--record", ""}, "--record"},
                    Refusal{"InputMissing", {"--input", "/nonexistent/script.input"}, "--input"},
                    Refusal{"UnknownOption", {"--bogus"}, "--bogus"},
                    Refusal{"TwoScenes", {"MainMenu", "HostDemo"}, "HostDemo"}),
    [](const testing::TestParamInfo<Refusal>& param) { return std::string(param.param.name); });

TEST(CommandLineTest, SecondsCountRealTimeInFramesOfTheFrameTime) {
  struct Case {
    std::vector<std::string> words;
    int frames;
    float frameTime;
  };
  // Without words the run lasts 300 frames, 5 s at 1/60 s each. 3 s at 0.02 s give 150 frames, and
  // 0.01 s is half a frame of 0.02 s, which still counts as 1 frame.
  const Case cases[] = {
      {{}, 300, 1.f / 60.f},
      {{"--seconds", "3", "--frame-time", "0.02"}, 150, 0.02f},
      {{"--seconds", "0.01", "--frame-time", "0.02"}, 1, 0.02f},
      {{"--frames", "7"}, 7, 1.f / 60.f},
  };
  for (const Case& c : cases) {
    const Parsed parsed = parse(c.words);
    SCOPED_TRACE(testing::PrintToString(c.words));
    ASSERT_EQ(parsed.line.action, CommandLine::Action::Run) << parsed.err;
    EXPECT_EQ(parsed.line.options.frames, c.frames);
    // Compared exactly, so the parsed frame time must be the very float the literal gives, not one
    // close to it.
    EXPECT_EQ(parsed.line.options.frameTime, c.frameTime);
    EXPECT_TRUE(parsed.err.empty());
  }
}

TEST(CommandLineTest, TheSceneFoldersScriptAndListingAreTakenAsGiven) {
  // The scene name holds a space but arrives as one word, as a shell passes a quoted argument. The
  // script is /dev/null because an input file that does not exist is refused.
  const Parsed run =
      parse({"Level 1.1", "--input", "/dev/null", "--data-dir", "/tmp/d", "--cache-dir", "/tmp/c"});
  ASSERT_EQ(run.line.action, CommandLine::Action::Run) << run.err;
  EXPECT_EQ(run.line.options.scene, "Level 1.1");
  EXPECT_EQ(run.line.options.inputScript, "/dev/null");
  EXPECT_EQ(run.line.options.dataDir, "/tmp/d");
  EXPECT_EQ(run.line.options.cacheDir, "/tmp/c");
  EXPECT_EQ(parse({"--list-scenes"}).line.action, CommandLine::Action::ListScenes);
}

TEST(CommandLineTest, HelpSaysWhatSecondsCountAndNamesTheEnvironment) {
  // Help ends the program like a refusal does, but with status 0 and its text on the output stream
  // instead of the error stream.
  const Parsed help = parse({"--help"});
  EXPECT_EQ(help.line.action, CommandLine::Action::Exit);
  EXPECT_EQ(help.line.exitStatus, 0);
  for (const char* text : {"Seconds of real time to run", "pauses do not stop", "GAME_DATA_DIR",
                           "GAME_CACHE_DIR", "GAME_ADS_READY"}) {
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  }
}

}  // namespace
