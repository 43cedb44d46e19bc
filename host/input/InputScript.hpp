#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Input;

// A timed list of input events, fed to an Input as time passes.
//
// Text form: one event per line,
//
//     TIME ACTION ARGUMENTS
//
// TIME     seconds since the start in real time (pauses do not stop it),
//          a non-negative decimal number ("0", "1.25"); "inf" and "nan"
//          are refused, as are axis values and pointer positions that are not
//          finite.
// ACTION and its ARGUMENTS:
//     down NAME        / up NAME        / tap NAME        named button
//     key-down KEY     / key-up KEY     / key-tap KEY     key, by one of the host's
//                                                         key names (KeyNames.hpp);
//                                                         others are refused
//     mouse-down N     / mouse-up N     / mouse-tap N     pointer button N (0, 1, 2, ...)
//     axis NAME VALUE                                      named axis to VALUE (decimal)
//     pointer X Y                                          pointer position (decimals)
//     click OBJECT     pointer click at the centre of where the active object
//                      named OBJECT is drawn: the scene's event system moves
//                      the pointer there and clicks the widget drawn there
//                      (presses a button, flips a toggle, focuses an input
//                      field); an object drawn on no canvas is clicked
//                      directly. A click on no active object logs a warning.
//     type TEXT        types TEXT (non-empty) into the selected widget: a
//                      focused input field takes it (a click or submit
//                      focuses a field with its text selected, so the first
//                      text typed replaces it).
//     submit           taps key "Return" and button "Submit", as the Enter
//                      key does: the event system submits the selected
//                      widget (ends a field's edit, presses a button).
// A "tap" (and submit) presses now and releases at the next apply(), i.e.
// one frame later. Widget actions reach the user interface only through an
// event system in the scene; they do not press pointer buttons. Widget
// actions due in the same frame reach it as clicks, then typed text, then
// submit, whatever their line order; give them distinct times to keep theirs.
// Words are separated by spaces or tabs. A NAME containing spaces is written
// in double quotes: 0.5 axis "Mouse X" 0.25. A '#' outside quotes starts a
// comment up to the end of the line; blank and comment-only lines are
// skipped. Events are applied in time order; events with the same time keep
// the order of their lines. Numbers are read the same in every locale.
class InputScript {
 public:
  enum class Action {
    ButtonDown,
    ButtonUp,
    ButtonTap,
    KeyDown,
    KeyUp,
    KeyTap,
    MouseDown,
    MouseUp,
    MouseTap,
    Axis,
    Pointer,
    Click,
    Type,
    Submit,
  };

  struct Event {
    double time = 0.0;
    Action action = Action::ButtonDown;
    std::string name;     // button, key, axis or object name; typed text
    int mouseButton = 0;  // mouse actions
    float x = 0.f;        // axis value, or pointer x
    float y = 0.f;        // pointer y
    int line = 0;         // 1-based line of the script text
  };

  // Throws InputScriptError for the first malformed line.
  static InputScript parse(std::string_view text);
  // Throws InputScriptError when the file cannot be read or is malformed.
  static InputScript load(const std::filesystem::path& file);

  const std::vector<Event>& events() const { return events_; }

  // Feeds first the releases of taps made by the previous call, then every
  // event not yet applied whose time is at most `now`. Called once per
  // frame, just before Input::latch(). An event counts as due within a
  // microsecond of its time, so rounding in summed frame times cannot hold
  // it back a frame.
  void apply(Input& input, double now);

  // Every event applied and no tap release outstanding.
  bool finished() const { return next_ == events_.size() && pendingTaps_.empty(); }

  // Starts over from the first event (tap releases outstanding are dropped).
  void rewind();

 private:
  std::vector<Event> events_;
  std::size_t next_ = 0;
  std::vector<std::size_t> pendingTaps_;  // indices into events_
};

// A malformed script line; the message gives the line number and its text.
class InputScriptError : public std::runtime_error {
 public:
  InputScriptError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
  // 1-based; 0 when the error is not about a line (unreadable file).
  int line() const { return line_; }

 private:
  int line_;
};

}  // namespace host
