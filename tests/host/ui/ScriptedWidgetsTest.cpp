/*
 * Plays short timed scripts of clicks, typing and submits against a small menu and checks what the
 * widgets' listeners recorded. A click names its target object, while typed text and submits go to
 * whatever the event system has selected, so the order of the script lines decides who receives
 * them. The fixture wires the listeners once, and they write to the shared records endEdits,
 * started and quits, which the tests read after a script has run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/ui/Button.hpp"
#include "host/ui/CanvasGroup.hpp"
#include "host/ui/EventSystem.hpp"
#include "host/ui/InputField.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Toggle.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using host::ui::Button;
using host::ui::InputField;

// A new-game menu: a name field, a start button with a label, a music toggle
// and a quit button, driven by input scripts as the runner drives a scene.
class ScriptedWidgetsTest : public testing_support::WorldTest {
 protected:
  // The frame time is a sixteenth of a second, which a float holds exactly. The closing step runs
  // one frame with the complete menu before a test plays its first script.
  ScriptedWidgetsTest() {
    frameTime = 0.0625f;
    field.addEndEditListener([this](const std::string& text) { endEdits.push_back(text); });
    // Records the name as it stands at the moment of the click, so a test can tell that the edit
    // had already taken effect by then.
    start.addClickListener([this] { started.push_back(field.text()); });
    // The label is a child without a button of its own, so a click on it has to find its way up to
    // Start.
    world.createObject("Label", &start.gameObject()).addComponent<host::ui::Text>().setText("Start");
    quit.addClickListener([this] { ++quits; });
    step();
  }

  // Members are initialised in the order of declaration, before the constructor's body: canvas
  // must stay above the widgets that take it as their parent, and all of them exist by the time
  // the listeners are added.
  host::ui::EventSystem& events = world.createObject("EventSystem").addComponent<host::ui::EventSystem>();
  host::GameObject& canvas = world.createObject("Canvas");
  InputField& field = world.createObject("Name", &canvas).addComponent<InputField>();
  Button& start = world.createObject("Start", &canvas).addComponent<Button>();
  host::ui::Toggle& music = world.createObject("Music", &canvas).addComponent<host::ui::Toggle>();
  Button& quit = world.createObject("Quit", &canvas).addComponent<Button>();
  std::vector<std::string> endEdits;
  std::vector<std::string> started;
  int quits = 0;
};

TEST_F(ScriptedWidgetsTest, APlayerTypesANameSubmitsItAndClicksStartThroughItsLabel) {
  // The quotes in the third line keep the leading space of the typed text, giving "Slot" + " 1".
  // The last click names the label, yet the selection ends on Start, the object that handles the
  // click.
  play(
      "0.1 click Name\n"
      "0.2 type Slot\n"
      "0.3 type \" 1\"\n"
      "0.4 submit\n"
      "0.5 click Label\n");
  EXPECT_EQ(field.text(), "Slot 1");
  EXPECT_EQ(endEdits, (std::vector<std::string>{"Slot 1"}));
  EXPECT_EQ(started, (std::vector<std::string>{"Slot 1"}));
  EXPECT_EQ(events.currentSelectedGameObject(), &start.gameObject());
}

TEST_F(ScriptedWidgetsTest, FocusSelectsTheWholeTextSoTypingReplacesItThenAppends) {
  field.setText("Old name");
  // The click selects the old text as a whole, so "New" replaces it; typing leaves no selection
  // behind, so "er" is appended.
  play("0.1 type ignored\n0.2 click Name\n0.3 type New\n0.4 type er\n");
  EXPECT_EQ(field.text(), "Newer");
  EXPECT_TRUE(field.isFocused());

  // The first submit ends the edit and reports "Newer". The second focuses the field again, which
  // selects everything, so " slot" replaces the text. That edit is still open at the end, hence
  // the single entry in endEdits.
  play("0.1 submit\n0.2 submit\n0.3 type \" slot\"\n");  // ends the edit, focuses again
  EXPECT_EQ(field.text(), " slot");
  EXPECT_EQ(endEdits, (std::vector<std::string>{"Newer"}));
}

TEST_F(ScriptedWidgetsTest, ClickingElsewhereEndsTheEditAndTypedTextGoesNowhere) {
  // Clicking Music moves the selection off the field, which ends the edit as a submit would. "Bob"
  // then finds no field to go to, and the same click has also switched the toggle on.
  play("0.1 click Name\n0.2 type Ada\n0.3 click Music\n0.4 type Bob\n");
  EXPECT_EQ(field.text(), "Ada");
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(endEdits, (std::vector<std::string>{"Ada"}));
  EXPECT_TRUE(music.isOn());
}

// What a submit does depends on the selected widget: it presses Quit, but on the field it ends the
// edit without going on to press Start, so started stays empty.
TEST_F(ScriptedWidgetsTest, SubmitPressesTheSelectedButtonButOnlyEndsAFieldsEdit) {
  events.setSelectedGameObject(&quit.gameObject());
  play("0.1 submit\n0.2 click Name\n0.3 type Ada\n0.4 submit\n");
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(endEdits, (std::vector<std::string>{"Ada"}));
}

TEST_F(ScriptedWidgetsTest, ClicksThatCannotPressAButtonPressNothing) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    const char* script;
    // Null means the click must leave the log empty, not merely that its messages are ignored.
    const char* warning;
  };
  // Lookup goes by active objects. A disabled or non-interactable button is still found and
  // swallows the click silently, whereas an inactive object counts as no object and draws the same
  // warning as the misspelt name.
  const Case cases[] = {
      {"not interactable", [&] { quit.setInteractable(false); }, "0.1 click Quit\n", nullptr},
      {"disabled", [&] { quit.setEnabled(false); }, "0.1 click Quit\n", nullptr},
      {"inactive object", [&] { quit.gameObject().setActive(false); }, "0.1 click Quit\n",
       "Pointer click on \"Quit\" hit nothing: no active object has that name"},
      {"unknown name", [] {}, "0.1 click Qiut\n",
       "Pointer click on \"Qiut\" hit nothing: no active object has that name"},
      {"no event system", [&] { events.setEnabled(false); }, "0.1 click Quit\n", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    // Drops what the arrangement or an earlier case may have logged, so the comparison sees this
    // script's messages alone.
    log.clear();
    play(c.script);
    EXPECT_EQ(quits, 0);
    if (c.warning != nullptr) {
      EXPECT_EQ(log.entries(),
                (std::vector<host::CapturingLogSink::Entry>{{host::LogLevel::Warning, c.warning}}));
    } else {
      EXPECT_TRUE(log.entries().empty());
    }
    // Undoes every possible arrangement whichever case ran, so the next case starts with a button
    // that can be pressed. Without this a later case could pass because of an earlier blocker.
    quit.setInteractable(true);
    quit.setEnabled(true);
    quit.gameObject().setActive(true);
    events.setEnabled(true);
  }
}

TEST_F(ScriptedWidgetsTest, ACanvasGroupAboveAWidgetDecidesWhetherItsClicksArrive) {
  struct Case {
    const char* what;
    bool interactable;
    bool blocksRaycasts;
    bool enabled;
    int quits;
    bool quitSelected;
  };
  // When the group keeps the click from arriving, nothing is selected afterwards, not even the
  // former selection. The last row has both flags off and still lets the click press Quit, because
  // a disabled group has no say.
  const Case cases[] = {
      {"an open group", true, true, true, 1, true},
      {"a group that turns interaction off", false, true, true, 0, false},
      {"a group that lets clicks through", true, false, true, 0, false},
      {"a disabled group", false, false, false, 1, true},
  };
  auto& group = canvas.addComponent<host::ui::CanvasGroup>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    group.interactable = c.interactable;
    group.blocksRaycasts = c.blocksRaycasts;
    group.setEnabled(c.enabled);
    // Selecting another object first makes a cleared selection differ from one that the click
    // never touched.
    events.setSelectedGameObject(&start.gameObject());
    quits = 0;
    play("0.1 click Quit\n");
    EXPECT_EQ(quits, c.quits);
    EXPECT_EQ(events.currentSelectedGameObject(), c.quitSelected ? &quit.gameObject() : nullptr);
    EXPECT_TRUE(log.entries().empty());
  }
}

TEST_F(ScriptedWidgetsTest, WidgetsUnderANonInteractableCanvasGroupTakeNoSubmitNorText) {
  // The field gains focus before the group exists, so the script below tests a widget that is
  // already selected when interaction is turned off.
  play("0.1 click Name\n");
  auto& group = canvas.addComponent<host::ui::CanvasGroup>();
  group.interactable = false;
  play("0.1 type Ada\n0.2 submit\n");
  EXPECT_EQ(field.text(), "");
  // Selects directly instead of by a click, which the group would stop, so that the submit itself
  // is what gets refused.
  events.setSelectedGameObject(&quit.gameObject());
  play("0.1 submit\n");
  EXPECT_EQ(quits, 0);
  EXPECT_TRUE(started.empty());
}

TEST_F(ScriptedWidgetsTest, OnlyTheFirstEnabledEventSystemDeliversAClick) {
  // The fixture's event system was created earlier and so comes first. If both delivered the
  // click, quits would be 2.
  auto& second = world.createObject("SecondEventSystem").addComponent<host::ui::EventSystem>();
  step();
  play("0.1 click Quit\n");
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(second.currentSelectedGameObject(), nullptr);

  // Disabling the first system hands delivery to the second, which from then on keeps the
  // selection of its own clicks.
  events.setEnabled(false);
  play("0.1 click Quit\n");
  EXPECT_EQ(quits, 2);
  EXPECT_EQ(second.currentSelectedGameObject(), &quit.gameObject());
}

}  // namespace
