#pragma once

#include <string_view>

namespace host {

// Whether `name` is the host's name of a keyboard key, case included: letters
// "A" to "Z", top-row digits "Alpha0" to "Alpha9", "Keypad0" to "Keypad9" and
// "KeypadEnter", "F1" to "F15", "Escape", "Return", "Space", "Tab",
// "Backspace", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
// "UpArrow", "DownArrow", "LeftArrow", "RightArrow", "CapsLock", and "Left"
// or "Right" with "Shift", "Control", "Alt" or "Command".
bool isKeyName(std::string_view name);

}  // namespace host
