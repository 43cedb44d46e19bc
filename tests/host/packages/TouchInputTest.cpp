/*
 * Checks that TouchInput's static queries answer from the world's input and that its key codes
 * translate to the key names the host uses. The tests feed presses and pointer positions into
 * world.input(), call step() to begin a frame that takes them in, and only then query.
 */
#include <gtest/gtest.h>

#include "host/input/Input.hpp"
#include "host/input/KeyNames.hpp"
#include "host/packages/TouchInput.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using host::packages::KeyCode;
using host::packages::TouchInput;

TEST(TouchInputKeyNames, KeyCodesNameTheHostKeys) {
  struct Case {
    int code;
    const char* name;
  };
  // Lowercase ASCII codes give capital letter names, 97 ('a') being "A", and digits give "Alpha0"
  // onwards. 96 and 123 sit just outside 'a' to 'z', and 65 ('A') shows that a capital's own code
  // names nothing.
  const Case cases[] = {{97, "A"},      {122, "Z"},    {104, "H"},     {48, "Alpha0"},   {55, "Alpha7"},
                        {27, "Escape"}, {32, "Space"}, {13, "Return"}, {8, "Backspace"}, {9, "Tab"},
                        {96, ""},       {123, ""},     {65, ""}};
  for (const Case& c : cases) EXPECT_EQ(TouchInput::keyName(static_cast<KeyCode>(c.code)), c.name) << c.code;
}

// Every code the package names is a key that the window front end and input scripts feed.
TEST(TouchInputKeyNames, EveryNamedCodeIsAHostKeyName) {
  for (int code = 0; code < 128; ++code) {
    const std::string name = TouchInput::keyName(static_cast<KeyCode>(code));
    // An empty name marks a code without a key, so only named codes are held against the host's
    // list.
    if (name.empty()) continue;
    EXPECT_TRUE(host::isKeyName(name)) << code << " is named \"" << name << '"';
  }
}

class TouchInputTest : public testing_support::WorldTest {};

TEST_F(TouchInputTest, DigitKeysAreTheHostsTopRowKeys) {
  world.input().pressKey("Alpha7");
  step();
  EXPECT_TRUE(TouchInput::getKeyDown(static_cast<KeyCode>('7')));
  EXPECT_FALSE(TouchInput::getKeyDown(static_cast<KeyCode>('8')));
}

TEST_F(TouchInputTest, ThePointerPositionIsTheOneLatchedForThisFrame) {
  world.input().setPointer(120.f, 45.f);
  step();
  world.input().setPointer(300.f, 10.f);  // fed during the frame: counts from the next one
  EXPECT_EQ(TouchInput::mousePosition(), (core::Vec2{120.f, 45.f}));
  step();
  EXPECT_EQ(TouchInput::mousePosition(), (core::Vec2{300.f, 10.f}));
}

TEST_F(TouchInputTest, PressesCountOnlyInTheFrameTheyHappen) {
  world.input().pressKey("A");
  world.input().pressMouse(0);
  world.input().pressButton("pauseButton");
  step();
  EXPECT_TRUE(TouchInput::getKeyDown(KeyCode::A));
  EXPECT_FALSE(TouchInput::getKeyDown(KeyCode::Escape));
  EXPECT_TRUE(TouchInput::getMouseButtonDown(0));
  EXPECT_FALSE(TouchInput::getMouseButtonDown(1));
  EXPECT_TRUE(TouchInput::getButtonDown("pauseButton"));
  step();
  // No release was fed, so key and button still count as held, while their "down" answer lasted
  // for one frame.
  EXPECT_FALSE(TouchInput::getKeyDown(KeyCode::A));
  EXPECT_TRUE(TouchInput::getKey(KeyCode::A));
  EXPECT_FALSE(TouchInput::getMouseButtonDown(0));
  EXPECT_FALSE(TouchInput::getButtonDown("pauseButton"));
  EXPECT_TRUE(TouchInput::getButton("pauseButton"));
}

}  // namespace
