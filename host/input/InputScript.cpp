/*
 * Turns script text into a time-ordered list of events and plays that list into an Input. Parsing
 * checks each line completely, so playback meets only well-formed events; the helpers throw
 * std::invalid_argument, and parse() turns that into an InputScriptError with the line number.
 * Playback moves an index forward through the list, so apply() expects times that do not go back
 * until rewind() is called. A tap is pressed in one apply() and released in the next, so the Input
 * has to be latched between the two for the control to be seen as held.
 */
#include "host/input/InputScript.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "host/input/Input.hpp"
#include "host/input/KeyNames.hpp"
#include "host/platform/RegularFile.hpp"

namespace host {

namespace {

// Slack for a clock that adds up frame times: ten steps of 0.1 sum to slightly less than 1.0 in a
// double, and without it an event at 1 would wait for one more call.
constexpr double dueTolerance = 1e-6;

// Scripts are short text; a larger file is not a script.
constexpr std::size_t largestScript = std::size_t{16} << 20;

struct ActionSpelling {
  std::string_view word;
  InputScript::Action action;
};

// The array size must match the rows. A larger one would leave entries with an empty word, which
// an action written as "" would match.
constexpr std::array<ActionSpelling, 14> actionSpellings{{
    {"down", InputScript::Action::ButtonDown},
    {"up", InputScript::Action::ButtonUp},
    {"tap", InputScript::Action::ButtonTap},
    {"key-down", InputScript::Action::KeyDown},
    {"key-up", InputScript::Action::KeyUp},
    {"key-tap", InputScript::Action::KeyTap},
    {"mouse-down", InputScript::Action::MouseDown},
    {"mouse-up", InputScript::Action::MouseUp},
    {"mouse-tap", InputScript::Action::MouseTap},
    {"axis", InputScript::Action::Axis},
    {"pointer", InputScript::Action::Pointer},
    {"click", InputScript::Action::Click},
    {"type", InputScript::Action::Type},
    {"submit", InputScript::Action::Submit},
}};

// The key and the button that the Enter key presses.
constexpr std::string_view submitKey = "Return";
constexpr std::string_view submitButton = "Submit";

// The carriage return counts as blank so that lines ending in CR LF parse the same. Line feeds do
// not get here, as parse() cuts the text at them.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Splits a line into words; a double-quoted word may hold spaces and '#'.
// Throws std::invalid_argument on an unclosed quote.
std::vector<std::string> splitWords(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (isBlank(line[i])) {
      ++i;
      continue;
    }
    // Reached at the start of a word or right after one, so a comment needs no space before it:
    // Jump#note gives the word Jump.
    if (line[i] == '#') break;
    if (line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) throw std::invalid_argument("unclosed quote");
      // Empty quotes still give a word, an empty one, so the argument count stays right and
      // parseEvent() can refuse it by name. There is no escape, so a word cannot contain a double
      // quote.
      words.emplace_back(line.substr(i + 1, close - i - 1));
      i = close + 1;
      if (i < line.size() && !isBlank(line[i]) && line[i] != '#')
        throw std::invalid_argument("text right after a closing quote");
      continue;
    }
    const std::size_t start = i;
    while (i < line.size() && !isBlank(line[i]) && line[i] != '#' && line[i] != '"') ++i;
    if (i < line.size() && line[i] == '"') throw std::invalid_argument("quote inside a word");
    words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

// A whole word as a number; "nan" and "inf" are refused, as no time,
// value or position can be one.
template <typename Number>
Number parseNumber(const std::string& word, std::string_view what) {
  Number value{};
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, value);
  bool finite = true;
  if constexpr (std::is_floating_point_v<Number>) finite = std::isfinite(value);
  // from_chars stops at the first character it cannot use, so 1.5s is refused because ptr falls
  // short of the end. A value too large for the type is reported through ec.
  if (ec != std::errc() || ptr != end || !finite)
    throw std::invalid_argument("bad " + std::string(what) + " '" + word + "'");
  return value;
}

// Needs at least one word, since the time is read before the count is checked; parse() skips lines
// without words.
InputScript::Event parseEvent(const std::vector<std::string>& words) {
  InputScript::Event event;
  event.time = parseNumber<double>(words[0], "time");
  if (event.time < 0.0) throw std::invalid_argument("negative time '" + words[0] + "'");
  if (words.size() < 2) throw std::invalid_argument("missing action");

  const auto spelling = std::find_if(actionSpellings.begin(), actionSpellings.end(),
                                     [&](const ActionSpelling& s) { return s.word == words[1]; });
  if (spelling == actionSpellings.end()) throw std::invalid_argument("unknown action '" + words[1] + "'");
  event.action = spelling->action;

  // The 2 stands for the time and the action, so an axis line needs exactly four words. Each case
  // calls this before it reads words[2] or words[3], which may not exist until then.
  const auto expect = [&](std::size_t arguments, std::string_view form) {
    if (words.size() != 2 + arguments)
      throw std::invalid_argument("'" + words[1] + "' takes " + std::string(form));
  };
  using Action = InputScript::Action;
  switch (event.action) {
    case Action::ButtonDown:
    case Action::ButtonUp:
    case Action::ButtonTap:
    case Action::Click:
      expect(1, "one name");
      if (words[2].empty()) throw std::invalid_argument("empty name");
      event.name = words[2];
      break;
    case Action::KeyDown:
    case Action::KeyUp:
    case Action::KeyTap:
      expect(1, "one key name");
      // Input accepts any name, so a misspelt key has to be caught here; played back, it would
      // press a key that nothing asks for.
      if (!isKeyName(words[2])) throw std::invalid_argument("unknown key '" + words[2] + "'");
      event.name = words[2];
      break;
    case Action::Type:
      expect(1, "one text (quoted when it holds spaces)");
      if (words[2].empty()) throw std::invalid_argument("empty text");
      event.name = words[2];
      break;
    case Action::Submit:
      expect(0, "nothing");
      break;
    case Action::MouseDown:
    case Action::MouseUp:
    case Action::MouseTap:
      expect(1, "one pointer button number");
      event.mouseButton = parseNumber<int>(words[2], "pointer button");
      if (event.mouseButton < 0) throw std::invalid_argument("negative pointer button '" + words[2] + "'");
      break;
    case Action::Axis:
      expect(2, "a name and a value");
      if (words[2].empty()) throw std::invalid_argument("empty name");
      event.name = words[2];
      event.x = parseNumber<float>(words[3], "axis value");
      break;
    case Action::Pointer:
      expect(2, "x and y");
      event.x = parseNumber<float>(words[2], "pointer x");
      event.y = parseNumber<float>(words[3], "pointer y");
      break;
  }
  return event;
}

// Feeds the pressing half of a tap only; apply() leaves the other half to releaseTap() on its next
// call.
void feed(Input& input, const InputScript::Event& event) {
  using Action = InputScript::Action;
  switch (event.action) {
    case Action::ButtonDown:
    case Action::ButtonTap:
      input.pressButton(event.name);
      break;
    case Action::ButtonUp:
      input.releaseButton(event.name);
      break;
    case Action::KeyDown:
    case Action::KeyTap:
      input.pressKey(event.name);
      break;
    case Action::KeyUp:
      input.releaseKey(event.name);
      break;
    case Action::MouseDown:
    case Action::MouseTap:
      input.pressMouse(event.mouseButton);
      break;
    case Action::MouseUp:
      input.releaseMouse(event.mouseButton);
      break;
    case Action::Axis:
      input.setAxis(event.name, event.x);
      break;
    case Action::Pointer:
      input.setPointer(event.x, event.y);
      break;
    case Action::Click:
      input.clickWidget(event.name);
      break;
    case Action::Type:
      input.typeText(event.name);
      break;
    case Action::Submit:
      // Both are pressed, so code that asks for the key and code that asks for the named button
      // each see the submit.
      input.pressKey(submitKey);
      input.pressButton(submitButton);
      break;
  }
}

void releaseTap(Input& input, const InputScript::Event& event) {
  using Action = InputScript::Action;
  if (event.action == Action::ButtonTap) input.releaseButton(event.name);
  if (event.action == Action::KeyTap) input.releaseKey(event.name);
  if (event.action == Action::MouseTap) input.releaseMouse(event.mouseButton);
  if (event.action == Action::Submit) {
    input.releaseKey(submitKey);
    input.releaseButton(submitButton);
  }
}

// Must agree with feed() and releaseTap(): a tapping action left out here would be pressed and not
// released.
bool isTap(InputScript::Action action) {
  using Action = InputScript::Action;
  return action == Action::ButtonTap || action == Action::KeyTap || action == Action::MouseTap ||
         action == Action::Submit;
}

}  // namespace

InputScript InputScript::parse(std::string_view text) {
  InputScript script;
  int lineNumber = 0;
  std::size_t start = 0;
  // The comparison includes the end of the text, where substr() still gives an empty line. Setting
  // start to end + 1 after the last line then goes past the size and ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    ++lineNumber;
    try {
      const std::vector<std::string> words = splitWords(line);
      // Blank and comment lines add no event but have been counted, so line numbers match the
      // file.
      if (!words.empty()) {
        Event event = parseEvent(words);
        event.line = lineNumber;
        script.events_.push_back(std::move(event));
      }
    } catch (const std::invalid_argument& error) {
      std::string shown(line);
      if (!shown.empty() && shown.back() == '\r') shown.pop_back();
      throw InputScriptError(lineNumber, "input script line " + std::to_string(lineNumber) + ": " +
                                             error.what() + " in \"" + shown + "\"");
    }
    start = end + 1;
  }
  // Lines may be written in any order of time. The sort is stable, so events with equal times play
  // in file order: a down followed by an up at the same time stays that way round.
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const Event& a, const Event& b) { return a.time < b.time; });
  return script;
}

InputScript InputScript::load(const std::filesystem::path& file) {
  std::string text;
  try {
    text = readRegularFile(file, largestScript);
  } catch (const RegularFileError& error) {
    throw InputScriptError(0, "input script " + file.string() + " " + describeRefusal(error));
  }
  try {
    return parse(text);
  } catch (const InputScriptError& error) {
    throw InputScriptError(error.line(), file.string() + ": " + error.what());
  }
}

void InputScript::apply(Input& input, double now) {
  // Earlier taps are released before new events are fed. If the same button is tapped again now,
  // it goes up and then down; the other way round, Input would ignore the press of a held button
  // and then release it.
  for (std::size_t tap : pendingTaps_) releaseTap(input, events_[tap]);
  pendingTaps_.clear();
  // One call feeds everything that has come due, however long the step. With calls at 0.48 and
  // 0.52, a tap at 0.5 is pressed in the second and released in the call after it.
  for (; next_ < events_.size() && events_[next_].time <= now + dueTolerance; ++next_) {
    feed(input, events_[next_]);
    if (isTap(events_[next_].action)) pendingTaps_.push_back(next_);
  }
}

// Works on the script alone. A tap still waiting for its release is forgotten, so its control
// stays held in the Input until it is released or reset there.
void InputScript::rewind() {
  next_ = 0;
  pendingTaps_.clear();
}

}  // namespace host
