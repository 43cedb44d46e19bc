/*
 * Tests how a text script of timed input events is parsed, fed to an Input frame by frame, and
 * loaded from disk. The parsing tests look at the events or at the line and message of the
 * InputScriptError. The frame tests share a fixture that applies the script at a growing game time
 * and then latches the input, since fed events show in the queries after a latch. The file tests
 * build good, broken and unreadable files in a temporary directory and compare error texts, so a
 * change of wording in the messages breaks them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/input/Input.hpp"
#include "host/input/InputScript.hpp"
#include "tests/support/WorldFixture.hpp"

namespace host {
namespace {

using Action = InputScript::Action;

// Each row is parsed as a whole script of its own and must give one event. Fields an action has no
// use for are expected at zero or empty, so a value stored in the wrong field fails too. An axis
// value goes into x: "5 axis Horizontal -0.5" gives x -0.5 and y 0.
TEST(InputScriptTest, ParsesEveryActionWithItsArguments) {
  struct Case {
    const char* line;
    double time;
    Action action;
    std::string name;
    int mouseButton;
    float x;
    float y;
  };
  const Case cases[] = {
      {"0 down Jump", 0.0, Action::ButtonDown, "Jump", 0, 0.f, 0.f},
      {"1.5 up Fire1", 1.5, Action::ButtonUp, "Fire1", 0, 0.f, 0.f},
      {"2 tap Submit", 2.0, Action::ButtonTap, "Submit", 0, 0.f, 0.f},
      {"0.25 key-down Escape", 0.25, Action::KeyDown, "Escape", 0, 0.f, 0.f},
      {"3 key-up UpArrow", 3.0, Action::KeyUp, "UpArrow", 0, 0.f, 0.f},
      {"3 key-tap A", 3.0, Action::KeyTap, "A", 0, 0.f, 0.f},
      {"4 mouse-down 0", 4.0, Action::MouseDown, "", 0, 0.f, 0.f},
      {"4 mouse-up 2", 4.0, Action::MouseUp, "", 2, 0.f, 0.f},
      {"4 mouse-tap 1", 4.0, Action::MouseTap, "", 1, 0.f, 0.f},
      {"5 axis Horizontal -0.5", 5.0, Action::Axis, "Horizontal", 0, -0.5f, 0.f},
      {"5 axis \"Mouse X\" 0.25", 5.0, Action::Axis, "Mouse X", 0, 0.25f, 0.f},
      {"6 pointer 640 360.5", 6.0, Action::Pointer, "", 0, 640.f, 360.5f},
      {"\t7   down\tJump   # trailing comment", 7.0, Action::ButtonDown, "Jump", 0, 0.f, 0.f},
      {"8 down \"Has # inside\"", 8.0, Action::ButtonDown, "Has # inside", 0, 0.f, 0.f},
      {"9 down Jump\r", 9.0, Action::ButtonDown, "Jump", 0, 0.f, 0.f},
      {"10 click \"New Game\"", 10.0, Action::Click, "New Game", 0, 0.f, 0.f},
      {"11 type \"Chapter 2 # one\"", 11.0, Action::Type, "Chapter 2 # one", 0, 0.f, 0.f},
      {"12 submit", 12.0, Action::Submit, "", 0, 0.f, 0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const InputScript script = InputScript::parse(c.line);
    // Stops the test here on a wrong count, because the next line would otherwise index into an
    // empty list.
    ASSERT_EQ(script.events().size(), 1u);
    const InputScript::Event& event = script.events()[0];
    // Exact comparison works because the fractions used in the table, such as 0.25 and 360.5, have
    // exact binary forms.
    EXPECT_EQ(event.time, c.time);
    EXPECT_EQ(event.action, c.action);
    EXPECT_EQ(event.name, c.name);
    EXPECT_EQ(event.mouseButton, c.mouseButton);
    EXPECT_EQ(event.x, c.x);
    EXPECT_EQ(event.y, c.y);
    EXPECT_EQ(event.line, 1);
  }
}

TEST(InputScriptTest, SkipsBlankAndCommentLinesAndOrdersEventsByTime) {
  const InputScript script = InputScript::parse(
      "# a script\n"
      "\n"
      "2 down B\n"
      "   # indented comment\n"
      "1 down A\n"
      "2 up B\n"
      "1 down C\n");
  std::vector<std::pair<std::string, int>> order;
  for (const auto& event : script.events()) order.emplace_back(event.name, event.line);
  EXPECT_EQ(order, (std::vector<std::pair<std::string, int>>{{"A", 5}, {"C", 7}, {"B", 3}, {"B", 6}}));
}

TEST(InputScriptTest, MalformedLinesThrowWithTheirNumberAndText) {
  struct Case {
    const char* line;
    const char* problem;
  };
  // Besides wrong argument counts, the rows pin the value rules: times must be finite and not
  // negative, and quoted names must be closed and not empty. Key names are checked against the
  // known ones, case included, so "escape" is refused.
  const Case cases[] = {
      {"soon down Jump", "bad time 'soon'"},
      {"-1 down Jump", "negative time"},
      {"1,5 down Jump", "bad time '1,5'"},
      {"1", "missing action"},
      {"1 jump Jump", "unknown action 'jump'"},
      {"1 down", "'down' takes one name"},
      {"1 down Jump now", "'down' takes one name"},
      {"1 key-tap", "'key-tap' takes one key name"},
      {"1 key-tap Escpe", "unknown key 'Escpe'"},
      {"1 key-down escape", "unknown key 'escape'"},
      {"1 key-up F16", "unknown key 'F16'"},
      {"inf down Jump", "bad time 'inf'"},
      {"nan down Jump", "bad time 'nan'"},
      {"1 axis Horizontal nan", "bad axis value 'nan'"},
      {"1 pointer inf 10", "bad pointer x 'inf'"},
      {"1 mouse-down left", "bad pointer button 'left'"},
      {"1 mouse-down -1", "negative pointer button"},
      {"1 axis Horizontal", "'axis' takes a name and a value"},
      {"1 axis Horizontal fast", "bad axis value 'fast'"},
      {"1 pointer 10", "'pointer' takes x and y"},
      {"1 pointer 10 y", "bad pointer y 'y'"},
      {"1 down \"Mouse X", "unclosed quote"},
      {"1 down \"\"", "empty name"},
      {"1 click", "'click' takes one name"},
      {"1 click \"\"", "empty name"},
      {"1 type Two words", "'type' takes one text"},
      {"1 type \"\"", "empty text"},
      {"1 submit Name", "'submit' takes nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string text = std::string("# header\n0 down Ok\n") + c.line + "\n1 up Ok\n";
    try {
      InputScript::parse(text);
      // Reached when parse returns without throwing. It records the failure without leaving the
      // loop, so the remaining rows are still tried.
      ADD_FAILURE() << "parsed";
    } catch (const InputScriptError& error) {
      EXPECT_EQ(error.line(), 3);
      const std::string message = error.what();
      EXPECT_NE(message.find("line 3"), std::string::npos) << message;
      EXPECT_NE(message.find(c.problem), std::string::npos) << message;
      // The message repeats the offending line between double quotes exactly as written, including
      // quotes of its own.
      EXPECT_NE(message.find(std::string("\"") + c.line + "\""), std::string::npos) << message;
    }
  }
}

// Steps frames of 0.1 s the way the frame loop does: apply, then latch.
class InputScriptFramesTest : public testing::Test {
 protected:
  // The time moves on before the script is applied, so the first frame runs at 0.1 and also feeds
  // events set at 0. Latching ahead of apply would make events show one frame late.
  void frame() {
    gameTime += 0.1;
    script.apply(input, gameTime);
    input.latch();
  }

  Input input;
  InputScript script;
  double gameTime = 0.0;
};

// The two events at 0.2 must arrive together in the second frame, not before. The script is
// finished in the very frame that feeds its last event, as no tap is waiting for its release here.
TEST_F(InputScriptFramesTest, EventsAreFedWhenTheirTimeHasCome) {
  script = InputScript::parse(
      "0.2 down Jump\n"
      "0.2 axis Horizontal 1\n"
      "0.4 up Jump\n"
      "0.4 pointer 5 6\n");
  frame();  // 0.1
  EXPECT_FALSE(input.getButton("Jump"));
  frame();  // 0.2
  EXPECT_TRUE(input.getButtonDown("Jump"));
  EXPECT_EQ(input.getAxis("Horizontal"), 1.f);
  frame();  // 0.3
  EXPECT_TRUE(input.getButton("Jump"));
  EXPECT_FALSE(script.finished());
  frame();  // 0.4
  EXPECT_TRUE(input.getButtonUp("Jump"));
  EXPECT_EQ(input.mousePosition().x, 5.f);
  EXPECT_TRUE(script.finished());
}

// A tap shows as down and held for one frame and as up in the next. The script still owes the
// releases after its last event has been fed, so finished() must stay false until they are out; a
// caller that stopped earlier would leave the controls held.
TEST_F(InputScriptFramesTest, TapsReleaseAtTheNextFramesLatch) {
  script = InputScript::parse(
      "0.1 tap Submit\n"
      "0.1 key-tap Space\n"
      "0.1 mouse-tap 0\n");
  frame();
  EXPECT_TRUE(input.getButtonDown("Submit") && input.getButton("Submit"));
  EXPECT_TRUE(input.getKeyDown("Space") && input.getKey("Space"));
  EXPECT_TRUE(input.getMouseButtonDown(0) && input.getMouseButton(0));
  EXPECT_FALSE(script.finished());
  frame();
  EXPECT_TRUE(input.getButtonUp("Submit") && !input.getButton("Submit"));
  EXPECT_TRUE(input.getKeyUp("Space") && !input.getKey("Space"));
  EXPECT_TRUE(input.getMouseButtonUp(0) && !input.getMouseButton(0));
  EXPECT_TRUE(script.finished());
}

// Clicks, text and submit go to separate channels, so the two clicks stay in script order although
// other events lie between them. Submit acts like a tap of both the Return key and the Submit
// button. A widget click is no mouse press, hence button 0 stays up.
TEST_F(InputScriptFramesTest, WidgetActionsReachTheirChannelsAndSubmitPressesEnterForOneFrame) {
  script = InputScript::parse(
      "0.1 click Name\n"
      "0.1 type \"Slot 1\"\n"
      "0.1 submit\n"
      "0.1 click Start\n");
  frame();
  EXPECT_EQ(input.widgetClicks(), (std::vector<std::string>{"Name", "Start"}));
  EXPECT_EQ(input.inputString(), "Slot 1");
  EXPECT_TRUE(input.getKeyDown("Return") && input.getButtonDown("Submit"));
  EXPECT_FALSE(input.getMouseButtonDown(0));
  EXPECT_FALSE(script.finished());
  frame();
  EXPECT_TRUE(input.widgetClicks().empty());
  EXPECT_EQ(input.inputString(), "");
  EXPECT_TRUE(input.getKeyUp("Return") && input.getButtonUp("Submit"));
  EXPECT_TRUE(script.finished());
}

// The due check needs a small tolerance. After nine frames the time is about 0.9 and the event
// must wait; after ten it is 0.9999999999999999 and the event must come. A bare comparison with 1
// would feed it a frame late.
TEST_F(InputScriptFramesTest, SummedFrameTimesJustShortOfAnEventStillFeedIt) {
  script = InputScript::parse("1 down Jump\n");
  for (int i = 0; i < 9; ++i) frame();
  EXPECT_FALSE(input.getButton("Jump"));
  frame();  // ten steps of 0.1 sum to a hair below 1
  // Guards the premise: if the sum reached 1, the test would pass without any tolerance.
  EXPECT_LT(gameTime, 1.0);
  EXPECT_TRUE(input.getButtonDown("Jump"));
}

TEST_F(InputScriptFramesTest, RewindPlaysTheScriptAgain) {
  script = InputScript::parse("0 down Jump\n0.1 up Jump\n");
  frame();
  frame();
  EXPECT_TRUE(script.finished());
  // Rewinding restarts the script but not gameTime. The next frame is at about 0.3, so both events
  // are due at once and Jump goes down and up within a single latch.
  script.rewind();
  frame();
  EXPECT_TRUE(input.getButtonDown("Jump"));
  EXPECT_TRUE(input.getButtonUp("Jump"));
}

TEST(InputScriptFileTest, LoadReadsAFileAndNamesItInErrors) {
  testing_support::TempDir dir;
  const auto good = dir.path() / "good.input";
  const auto bad = dir.path() / "bad.input";
  std::ofstream(good) << "0.5 key-down Escape\n";
  std::ofstream(bad) << "0.5 key-down Escape\n0.6 explode\n";

  EXPECT_EQ(InputScript::load(good).events().size(), 1u);
  try {
    InputScript::load(bad);
    ADD_FAILURE() << "loaded";
  } catch (const InputScriptError& error) {
    EXPECT_EQ(error.line(), 2);
    EXPECT_NE(std::string(error.what()).find(bad.string()), std::string::npos) << error.what();
  }
  try {
    InputScript::load(dir.path() / "missing.input");
    ADD_FAILURE() << "loaded";
  } catch (const InputScriptError& error) {
    EXPECT_EQ(error.line(), 0);
    EXPECT_NE(std::string(error.what()).find("missing.input"), std::string::npos) << error.what();
  }
}

// The kind of file has to be checked before reading: a pipe without a writer would block and
// /dev/zero never ends. If that check were lost, this test could hang instead of failing.
TEST(InputScriptFileTest, OnlyRegularFilesAreRead) {
  testing_support::TempDir dir;
  const auto fifo = dir.path() / "fifo.input";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::filesystem::path& file : {fifo, dir.path(), std::filesystem::path("/dev/zero")}) {
    SCOPED_TRACE(file.string());
    try {
      InputScript::load(file);
      ADD_FAILURE() << "loaded";
    } catch (const InputScriptError& error) {
      EXPECT_EQ(std::string(error.what()), "input script " + file.string() + " is not a regular file");
    }
  }
}

TEST(InputScriptFileTest, AScriptThatCannotBeReadIsRefusedWithItsCause) {
  testing_support::TempDir dir;
  const auto huge = dir.path() / "huge.input";
  std::ofstream{huge};
  // One byte over the limit: 16 << 20 is 16777216, plus 1 gives the 16777217 named in the expected
  // message. Resizing sets the length without writing the content here.
  std::filesystem::resize_file(huge, (std::uintmax_t{16} << 20) + 1);
  const auto loop = dir.path() / "loop.input";
  // The link points to itself, so following it can never reach a file and the system reports too
  // many levels.
  std::filesystem::create_symlink(loop, loop);
  struct Case {
    std::filesystem::path file;
    std::string cause;
  };
  std::vector<Case> cases = {
      {dir.path() / "missing.input", "not found"},
      {huge, "is too large (16777217 bytes, more than the limit of 16777216)"},
      {loop, "cannot be read (Too many levels of symbolic links)"},
  };
  // Permissions hold back every user but the superuser.
  if (::geteuid() != 0) {
    const auto locked = dir.path() / "locked.input";
    std::ofstream(locked) << "0 tap Jump\n";
    // The permissions are taken away after writing, since the stream could not open a locked file.
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    cases.push_back({locked, "cannot be read (Permission denied)"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    try {
      InputScript::load(c.file);
      ADD_FAILURE() << "loaded";
    } catch (const InputScriptError& error) {
      EXPECT_EQ(std::string(error.what()), "input script " + c.file.string() + " " + c.cause);
    }
  }
}

}  // namespace
}  // namespace host
