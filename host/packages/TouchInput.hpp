#pragma once

#include <string>
#include <string_view>

#include "core/Vec2.hpp"

namespace host::packages {

// Key codes of the touch-control input package: the character codes of the keys.
enum class KeyCode {
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = 48,
  Alpha9 = 57,
  A = 97,
  B = 98,
  D = 100,
  E = 101,
  Q = 113,
  S = 115,
  W = 119,
  Z = 122,
};

// The touch-control input package: keys, pointer buttons and the on-screen
// virtual buttons, answered from the current world's input for this frame.
// A virtual button is a named button of the host input, so on-screen presses
// and scripted ones look the same.
class TouchInput {
 public:
  static bool getKeyDown(KeyCode key);
  static bool getKey(KeyCode key);
  static bool getMouseButtonDown(int button);
  // The pointer position in screen pixels.
  static core::Vec2 mousePosition();
  static bool getMouseButton(int button);
  static bool getButtonDown(std::string_view virtualButton);
  static bool getButton(std::string_view virtualButton);

  // The host input's name of a key code ("A", "Escape", "Alpha7"); empty for a code
  // with no key. Letter and digit codes between the named ones count too.
  static std::string keyName(KeyCode key);
};

}  // namespace host::packages
