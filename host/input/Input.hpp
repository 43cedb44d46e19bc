#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Vec2.hpp"

namespace host {

// The host's input: named buttons ("Jump", "Fire1", "Submit"), keys ("Escape",
// "Space", "A", "Return", "UpArrow"), pointer buttons (0 left, 1 right,
// 2 middle), named axes ("Horizontal", "Mouse X") and the pointer position.
// Names are matched exactly, case included.
//
// Events are fed at any time (press/release/set); queries answer from the
// snapshot taken by latch(), which the frame loop calls once at the start of
// every frame. So every answer stays the same for the whole frame:
//  - "went down" (getButtonDown, ...) is true when a press of a control that
//    was not held was fed since the previous latch;
//  - "released" (getButtonUp, ...) is true when a release of a held control
//    was fed since the previous latch;
//  - "held" (getButton, ...) is the control's state after the fed events.
// A press and release fed between two latches therefore report both "went
// down" and "released" for that frame, and "held" false. A press of a held
// control and a release of a released one change nothing. Axes and the
// pointer answer the last value fed before the latch.
//
// Two channels carry what the user interface takes rather than controls:
//  - typed text: the characters typed since the previous latch, which the
//    focused input field receives (inputString());
//  - widget clicks: pointer clicks on user-interface widgets named by their
//    object, in the order fed, which the scene's event system delivers
//    (widgetClicks()). They stand for a press and release of the pointer
//    over that widget; they do not show as pointer buttons.
// Both answer, for one frame, what was fed before its latch.
class Input {
 public:
  // Queries (latched).
  bool getButton(std::string_view name) const;
  bool getButtonDown(std::string_view name) const;
  bool getButtonUp(std::string_view name) const;

  bool getKey(std::string_view name) const;
  bool getKeyDown(std::string_view name) const;
  bool getKeyUp(std::string_view name) const;

  bool getMouseButton(int button) const;
  bool getMouseButtonDown(int button) const;
  bool getMouseButtonUp(int button) const;

  // 0 for an axis never set.
  float getAxis(std::string_view name) const;
  // Pointer position in screen pixels.
  core::Vec2 mousePosition() const { return pointer_; }

  // A key, pointer button or named button went down this frame.
  bool anyKeyDown() const;

  // Text typed this frame; empty when none.
  const std::string& inputString() const { return typed_; }
  // Objects whose widgets the pointer clicked this frame, by name, in order.
  const std::vector<std::string>& widgetClicks() const { return clicks_; }

  // Feeding.
  void pressButton(std::string_view name);
  void releaseButton(std::string_view name);
  void pressKey(std::string_view name);
  void releaseKey(std::string_view name);
  void pressMouse(int button);
  void releaseMouse(int button);
  void setAxis(std::string_view name, float value);
  void setPointer(float x, float y);
  void typeText(std::string_view text);
  void clickWidget(std::string_view objectName);

  // Takes the snapshot that this frame's queries answer from.
  void latch();

  // Forgets every control, fed or latched.
  void reset();

 private:
  struct Control {
    // Fed since the last latch.
    bool fedHeld = false;
    bool pendingDown = false;
    bool pendingUp = false;
    // Latched.
    bool held = false;
    bool down = false;
    bool up = false;

    void press();
    void release();
    void latch();
  };

  template <typename Key>
  using Controls = std::map<Key, Control, std::less<>>;

  // The latched `state` (held, down or up) of the control `name`; false for one never fed.
  template <typename Key, typename Name>
  static bool latched(const Controls<Key>& controls, const Name& name, bool Control::*state);

  Controls<std::string> buttons_;
  Controls<std::string> keys_;
  Controls<int> mouse_;
  std::map<std::string, float, std::less<>> fedAxes_;
  std::map<std::string, float, std::less<>> axes_;
  core::Vec2 fedPointer_;
  core::Vec2 pointer_;
  std::string fedTyped_;
  std::string typed_;
  std::vector<std::string> fedClicks_;
  std::vector<std::string> clicks_;
};

}  // namespace host
