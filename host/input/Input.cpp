/*
 * Keeps the input state twice, once as written by the feeding calls and once as read by the
 * queries, and latch() carries the first over to the second. A control enters its map when it is
 * first fed; a query never adds one. Held states, axis values and the pointer persist from one
 * latch to the next, while down and up marks, typed text and clicks last for one.
 */
#include "host/input/Input.hpp"

#include <algorithm>
#include <utility>

namespace host {

// The pending mark is kept apart from fedHeld because a release before the next latch sets fedHeld
// back to false, and the press would otherwise be lost.
void Input::Control::press() {
  if (fedHeld) return;
  fedHeld = true;
  pendingDown = true;
}

void Input::Control::release() {
  if (!fedHeld) return;
  fedHeld = false;
  pendingUp = true;
}

// Edges are moved, the held state is copied. After one press, the first latch gives held and down,
// the second gives held alone.
void Input::Control::latch() {
  held = fedHeld;
  down = pendingDown;
  up = pendingUp;
  pendingDown = false;
  pendingUp = false;
}

template <typename Key, typename Name>
bool Input::latched(const Controls<Key>& controls, const Name& name, bool Control::*state) {
  auto it = controls.find(name);
  return it != controls.end() && it->second.*state;
}

namespace {
// Finds or adds an entry without building a std::string for a name already present. A new entry is
// value-initialized: a released control, or 0 for an axis.
template <typename Map, typename Name>
auto& entry(Map& map, const Name& name) {
  auto it = map.find(name);
  if (it == map.end()) it = map.emplace(typename Map::key_type(name), typename Map::mapped_type{}).first;
  return it->second;
}
}  // namespace

bool Input::getButton(std::string_view name) const { return latched(buttons_, name, &Control::held); }
bool Input::getButtonDown(std::string_view name) const { return latched(buttons_, name, &Control::down); }
bool Input::getButtonUp(std::string_view name) const { return latched(buttons_, name, &Control::up); }

bool Input::getKey(std::string_view name) const { return latched(keys_, name, &Control::held); }
bool Input::getKeyDown(std::string_view name) const { return latched(keys_, name, &Control::down); }
bool Input::getKeyUp(std::string_view name) const { return latched(keys_, name, &Control::up); }

bool Input::getMouseButton(int button) const { return latched(mouse_, button, &Control::held); }
bool Input::getMouseButtonDown(int button) const { return latched(mouse_, button, &Control::down); }
bool Input::getMouseButtonUp(int button) const { return latched(mouse_, button, &Control::up); }

float Input::getAxis(std::string_view name) const {
  auto it = axes_.find(name);
  return it != axes_.end() ? it->second : 0.f;
}

bool Input::anyKeyDown() const {
  const auto wentDown = [](const auto& item) { return item.second.down; };
  return std::any_of(keys_.begin(), keys_.end(), wentDown) ||
         std::any_of(mouse_.begin(), mouse_.end(), wentDown) ||
         std::any_of(buttons_.begin(), buttons_.end(), wentDown);
}

void Input::pressButton(std::string_view name) { entry(buttons_, name).press(); }
void Input::releaseButton(std::string_view name) { entry(buttons_, name).release(); }
void Input::pressKey(std::string_view name) { entry(keys_, name).press(); }
void Input::releaseKey(std::string_view name) { entry(keys_, name).release(); }
void Input::pressMouse(int button) { entry(mouse_, button).press(); }
void Input::releaseMouse(int button) { entry(mouse_, button).release(); }
void Input::setAxis(std::string_view name, float value) { entry(fedAxes_, name) = value; }
void Input::setPointer(float x, float y) { fedPointer_ = core::Vec2{x, y}; }
void Input::typeText(std::string_view text) { fedTyped_ += text; }
void Input::clickWidget(std::string_view objectName) { fedClicks_.emplace_back(objectName); }

// Text and clicks are moved out, so the next latch does not deliver them again.
void Input::latch() {
  for (auto* controls : {&buttons_, &keys_}) {
    for (auto& [name, control] : *controls) control.latch();
  }
  for (auto& [button, control] : mouse_) control.latch();
  axes_ = fedAxes_;
  pointer_ = fedPointer_;
  typed_ = std::exchange(fedTyped_, {});
  clicks_ = std::exchange(fedClicks_, {});
}

// A control held at this moment ends without an up mark, and its next press counts as a new one.
void Input::reset() { *this = Input(); }

}  // namespace host
