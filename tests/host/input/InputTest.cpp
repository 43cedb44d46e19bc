/*
 * Checks the frame rules of Input: what is fed stays hidden until latch, and the answers then hold
 * until the next latch. Controls that can be pressed share one parameterised suite, which reaches
 * buttons, keys and mouse buttons through the functions of a ControlKind and compares held, down
 * and up together as a State. Separate tests cover the inputs without press and release, namely
 * typed text, widget clicks, axes and the pointer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "host/input/Input.hpp"

namespace host {
namespace {

// One kind of pressable control, seen through its feeding and query calls.
struct ControlKind {
  const char* name;
  std::function<void(Input&)> press;
  std::function<void(Input&)> release;
  std::function<bool(const Input&)> held;
  std::function<bool(const Input&)> down;
  std::function<bool(const Input&)> up;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; it would
// otherwise dump the bytes of the struct.
void PrintTo(const ControlKind& kind, std::ostream* out) { *out << kind.name; }

struct State {
  bool held;
  bool down;
  bool up;
  // Lets a single EXPECT_EQ compare all three flags, so a wrong down or up cannot hide behind a
  // correct held.
  bool operator==(const State&) const = default;
};

std::ostream& operator<<(std::ostream& out, const State& s) {
  return out << "{held " << s.held << ", down " << s.down << ", up " << s.up << "}";
}

class InputControlTest : public testing::TestWithParam<ControlKind> {
 protected:
  State state() const {
    const ControlKind& kind = GetParam();
    return State{kind.held(input), kind.down(input), kind.up(input)};
  }
  void press() { GetParam().press(input); }
  void release() { GetParam().release(input); }

  Input input;
};

// Down and up are edges that last one frame, while held lasts as long as the press. A missing
// second latch check would let a down that repeats every frame go unnoticed.
TEST_P(InputControlTest, HeldAcrossFramesGoesDownOnceAndUpOnce) {
  press();
  input.latch();
  EXPECT_EQ(state(), (State{true, true, false}));
  input.latch();
  EXPECT_EQ(state(), (State{true, false, false}));
  release();
  input.latch();
  EXPECT_EQ(state(), (State{false, false, true}));
  input.latch();
  EXPECT_EQ(state(), (State{false, false, false}));
}

// The release fed after the latch must wait for the next one. Asking twice also shows that a query
// does not use up the edge, so several readers in one frame get the same answer.
TEST_P(InputControlTest, AnswersStayTheSameAllFrameWhateverIsFedMeanwhile) {
  press();
  input.latch();
  EXPECT_EQ(state(), (State{true, true, false}));
  release();
  EXPECT_EQ(state(), (State{true, true, false}));
  EXPECT_EQ(state(), (State{true, true, false}));
  input.latch();
  EXPECT_EQ(state(), (State{false, false, true}));
}

// Edges have to be noted as they are fed. Comparing the held state at two latches would lose this
// press completely, because it is false at both.
TEST_P(InputControlTest, PressAndReleaseBetweenTwoLatchesShowBothInThatFrame) {
  press();
  release();
  input.latch();
  EXPECT_EQ(state(), (State{false, true, true}));
  input.latch();
  EXPECT_EQ(state(), (State{false, false, false}));
}

// Held is true at both latches, yet the release and the new press in between must still show as up
// and down in the same frame.
TEST_P(InputControlTest, ReleaseAndPressOfAHeldControlBetweenLatchesKeepItHeld) {
  press();
  input.latch();
  release();
  press();
  input.latch();
  EXPECT_EQ(state(), (State{true, true, true}));
}

// A release without a press gives no up, and a second press of a held control gives no second
// down: after the repeat only held is true.
TEST_P(InputControlTest, RepeatedPressesAndStrayReleasesChangeNothing) {
  release();
  input.latch();
  EXPECT_EQ(state(), (State{false, false, false}));
  press();
  input.latch();
  press();
  input.latch();
  EXPECT_EQ(state(), (State{true, false, false}));
}

// Reset clears the latched answers at once, without waiting for another latch.
TEST_P(InputControlTest, NothingShowsBeforeTheFirstLatchOrAfterReset) {
  press();
  EXPECT_EQ(state(), (State{false, false, false}));
  input.latch();
  input.reset();
  EXPECT_EQ(state(), (State{false, false, false}));
}

TEST_P(InputControlTest, AnyKeyDownFollowsTheGoingDown) {
  press();
  input.latch();
  EXPECT_TRUE(input.anyKeyDown());
  input.latch();
  EXPECT_FALSE(input.anyKeyDown());
}

// The three kinds run through identical tests; a further kind needs only another ControlKind with
// its five functions.
INSTANTIATE_TEST_SUITE_P(Controls, InputControlTest,
                         testing::Values(ControlKind{"Button", [](Input& i) { i.pressButton("Jump"); },
                                                     [](Input& i) { i.releaseButton("Jump"); },
                                                     [](const Input& i) { return i.getButton("Jump"); },
                                                     [](const Input& i) { return i.getButtonDown("Jump"); },
                                                     [](const Input& i) { return i.getButtonUp("Jump"); }},
                                         ControlKind{"Key", [](Input& i) { i.pressKey("Escape"); },
                                                     [](Input& i) { i.releaseKey("Escape"); },
                                                     [](const Input& i) { return i.getKey("Escape"); },
                                                     [](const Input& i) { return i.getKeyDown("Escape"); },
                                                     [](const Input& i) { return i.getKeyUp("Escape"); }},
                                         ControlKind{"Mouse", [](Input& i) { i.pressMouse(1); },
                                                     [](Input& i) { i.releaseMouse(1); },
                                                     [](const Input& i) { return i.getMouseButton(1); },
                                                     [](const Input& i) { return i.getMouseButtonDown(1); },
                                                     [](const Input& i) { return i.getMouseButtonUp(1); }}),
                         [](const testing::TestParamInfo<ControlKind>& param) {
                           // The result becomes part of the test name, so it must be unique among
                           // the parameters and free of spaces.
                           return std::string(param.param.name);
                         });

// Names are compared with their case, so "fire1" is not "Fire1". The kinds have separate name
// spaces as well: pressing the key Space leaves a button called Space up.
TEST(InputTest, ControlsOfDifferentKindsOrNamesAreSeparate) {
  Input input;
  input.pressButton("Fire1");
  input.pressKey("Space");
  input.pressMouse(0);
  input.latch();

  EXPECT_TRUE(input.getButton("Fire1"));
  EXPECT_FALSE(input.getButton("fire1"));
  EXPECT_FALSE(input.getButton("Space"));
  EXPECT_FALSE(input.getKey("Fire1"));
  EXPECT_TRUE(input.getKey("Space"));
  EXPECT_TRUE(input.getMouseButton(0));
  EXPECT_FALSE(input.getMouseButton(1));
}

// Text fed in pieces is joined in order, "Slot" and " 1" giving "Slot 1", and clicks keep theirs.
// What is fed after a latch belongs to the next frame. Neither channel counts as a key going down.
TEST(InputTest, TypedTextAndWidgetClicksShowForTheFrameAfterTheirFeedingOnly) {
  Input input;
  input.typeText("Slot");
  input.typeText(" 1");
  input.clickWidget("Name");
  input.clickWidget("Start");
  EXPECT_EQ(input.inputString(), "");
  EXPECT_TRUE(input.widgetClicks().empty());
  input.latch();
  input.typeText("later");
  EXPECT_EQ(input.inputString(), "Slot 1");
  EXPECT_EQ(input.widgetClicks(), (std::vector<std::string>{"Name", "Start"}));
  EXPECT_FALSE(input.anyKeyDown());
  input.latch();
  EXPECT_EQ(input.inputString(), "later");
  EXPECT_TRUE(input.widgetClicks().empty());
  input.latch();
  EXPECT_EQ(input.inputString(), "");
}

// Within one frame the last value replaces the earlier ones: 0.5 then -1 reads as -1. Values set
// after the latch show at the next, and an axis that was never fed reads 0.
TEST(InputTest, AxesAndPointerAnswerTheLastValueFedBeforeTheLatch) {
  Input input;
  EXPECT_EQ(input.getAxis("Horizontal"), 0.f);

  input.setAxis("Horizontal", 0.5f);
  input.setAxis("Horizontal", -1.f);
  input.setAxis("Mouse X", 0.25f);
  input.setPointer(100.f, 50.f);
  EXPECT_EQ(input.getAxis("Horizontal"), 0.f);
  input.latch();
  input.setAxis("Horizontal", 1.f);
  input.setPointer(1.f, 2.f);

  EXPECT_EQ(input.getAxis("Horizontal"), -1.f);
  EXPECT_EQ(input.getAxis("Mouse X"), 0.25f);
  EXPECT_EQ(input.getAxis("Vertical"), 0.f);
  EXPECT_EQ(input.mousePosition().x, 100.f);
  EXPECT_EQ(input.mousePosition().y, 50.f);
  input.latch();
  EXPECT_EQ(input.getAxis("Horizontal"), 1.f);
  EXPECT_EQ(input.mousePosition().y, 2.f);
}

}  // namespace
}  // namespace host
