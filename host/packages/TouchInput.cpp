/*
 * Answers static input queries from the current world's Input, looked up again on each call. Key
 * queries first pass through keyName(), which turns a KeyCode into the string that Input is asked
 * for; mouse and virtual button queries hand their argument on unchanged.
 */
#include "host/packages/TouchInput.hpp"

#include "host/core/CurrentWorld.hpp"
#include "host/core/World.hpp"
#include "host/input/Input.hpp"

namespace host::packages {
namespace {

bool isBetween(int code, KeyCode first, KeyCode last) {
  return code >= static_cast<int>(first) && code <= static_cast<int>(last);
}

}  // namespace

std::string TouchInput::keyName(KeyCode key) {
  const int code = static_cast<int>(key);
  // Relies on letter codes being those of lower-case characters: 'c' - 'a' is 2, which gives "C".
  if (isBetween(code, KeyCode::A, KeyCode::Z)) return std::string(1, static_cast<char>('A' + (code - 'a')));
  // A digit's code is itself the character, so '7' gives "Alpha7".
  if (isBetween(code, KeyCode::Alpha0, KeyCode::Alpha9))
    return "Alpha" + std::string(1, static_cast<char>(code));
  switch (key) {
    case KeyCode::Backspace:
      return "Backspace";
    case KeyCode::Tab:
      return "Tab";
    case KeyCode::Return:
      return "Return";
    case KeyCode::Escape:
      return "Escape";
    case KeyCode::Space:
      return "Space";
    default:
      // Other keys yield an empty name, which getKey() and getKeyDown() still pass on to Input.
      return {};
  }
}

bool TouchInput::getKeyDown(KeyCode key) { return currentWorld().input().getKeyDown(keyName(key)); }
bool TouchInput::getKey(KeyCode key) { return currentWorld().input().getKey(keyName(key)); }
bool TouchInput::getMouseButtonDown(int button) { return currentWorld().input().getMouseButtonDown(button); }
core::Vec2 TouchInput::mousePosition() { return currentWorld().input().mousePosition(); }
bool TouchInput::getMouseButton(int button) { return currentWorld().input().getMouseButton(button); }
bool TouchInput::getButtonDown(std::string_view virtualButton) {
  return currentWorld().input().getButtonDown(virtualButton);
}
bool TouchInput::getButton(std::string_view virtualButton) {
  return currentWorld().input().getButton(virtualButton);
}

}  // namespace host::packages
