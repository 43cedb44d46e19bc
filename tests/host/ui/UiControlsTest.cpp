/*
 * Tests single controls through direct calls instead of input scripts: button listeners, image
 * fades, canvas group alpha, and the event system's selection and pointer events. A frame lasts a
 * quarter of a second and step(n) runs n of them, so the fade checks are sums of quarter seconds.
 * Destroying a component or object is followed by a step before its effect is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Time.hpp"
#include "host/ui/Button.hpp"
#include "host/ui/CanvasGroup.hpp"
#include "host/ui/EventSystem.hpp"
#include "host/ui/EventTrigger.hpp"
#include "host/ui/Image.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using host::ui::Button;

// A listener target that is itself a component, so that a test can destroy it while the button
// still holds the binding.
class Counter : public host::Component {
 public:
  int clicks = 0;
  void count() { ++clicks; }
};

class UiControlsTest : public testing_support::WorldTest {
 protected:
  // A quarter is exact in binary, so four frames make up a one-second fade without rounding drift.
  UiControlsTest() { frameTime = 0.25f; }
};

TEST_F(UiControlsTest, AClickReachesTheListenersInOrderOnlyWhileTheButtonCanBePressed) {
  auto& button = world.createObject("Button").addComponent<Button>();
  std::vector<std::string> heard;
  button.addClickListener([&] { heard.push_back("first"); });
  button.addClickListener([&] { heard.push_back("second"); });
  button.click();
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));

  struct Blocker {
    const char* label;
    // Called with true it applies the blocker, with false it lifts it. A plain function pointer is
    // enough because the lambdas capture nothing.
    void (*block)(Button&, bool);
  };
  const Blocker blockers[] = {
      {"not interactable", [](Button& b, bool on) { b.setInteractable(!on); }},
      {"disabled", [](Button& b, bool on) { b.setEnabled(!on); }},
      {"inactive object", [](Button& b, bool on) { b.gameObject().setActive(!on); }},
  };
  for (const Blocker& blocker : blockers) {
    SCOPED_TRACE(blocker.label);
    const auto block = blocker.block;
    heard.clear();
    block(button, true);
    button.click();
    EXPECT_TRUE(heard.empty());
    // Lifting the blocker must bring both listeners back. The blocked click added nothing, so the
    // two entries come from the second click alone.
    block(button, false);
    button.click();
    EXPECT_EQ(heard.size(), 2u);
  }
}

TEST_F(UiControlsTest, AListenerBoundToAComponentStopsWithIt) {
  auto& button = world.createObject("Button").addComponent<Button>();
  auto& leaving = world.createObject("Leaving").addComponent<Counter>();
  auto& staying = world.createObject("Staying").addComponent<Counter>();
  button.addClickListener(leaving, &Counter::count);
  button.addClickListener(staying, &Counter::count);
  button.click();
  EXPECT_EQ(leaving.clicks, 1);
  // The step lets the destruction take effect before the next click. From here on leaving refers
  // to a destroyed component and must not be read.
  world.destroy(leaving);
  step();
  button.click();  // skips the destroyed counter, reaches the next one
  EXPECT_EQ(staying.clicks, 2);
}

TEST_F(UiControlsTest, ImagesCrossFadeTheirRendererAlphaInScaledTimeUnlessAskedOtherwise) {
  auto& scaled = world.createObject("Scaled").addComponent<host::ui::Image>();
  auto& unscaled = world.createObject("Unscaled").addComponent<host::ui::Image>();
  scaled.canvasRenderer().setAlpha(0.f);
  unscaled.canvasRenderer().setAlpha(0.f);
  scaled.crossFadeAlpha(1.f, 1.f, false);
  unscaled.crossFadeAlpha(1.f, 1.f, true);
  // Two frames are half of the one-second fade, so both images stand at 0.5 while the time scale
  // is still 1.
  step(2);
  EXPECT_FLOAT_EQ(scaled.canvasRenderer().alpha(), 0.5f);
  EXPECT_FLOAT_EQ(unscaled.canvasRenderer().alpha(), 0.5f);

  // At time scale 0 scaled time stands still and that image keeps its 0.5. The other goes on in
  // real time, and two more frames complete its fade.
  world.time().setTimeScale(0.f);
  step(2);
  EXPECT_FLOAT_EQ(scaled.canvasRenderer().alpha(), 0.5f);
  EXPECT_FLOAT_EQ(unscaled.canvasRenderer().alpha(), 1.f);
  EXPECT_FALSE(unscaled.fading());
  // Frames after the end must not carry the alpha past its target.
  step(4);
  EXPECT_FLOAT_EQ(unscaled.canvasRenderer().alpha(), 1.f);
}

TEST_F(UiControlsTest, ANewFadeStartsFromTheCurrentAlphaAndAZeroDurationSetsAtOnce) {
  auto& image = world.createObject("Image").addComponent<host::ui::Image>();
  image.crossFadeAlpha(0.f, 1.f, false);
  step(2);
  // After half of the first fade the alpha is 0.5. The new fade runs from there to 1 in half a
  // second, so one frame brings it half way, to 0.75; starting again from 0 would give 0.5.
  image.crossFadeAlpha(1.f, 0.5f, false);
  step();
  EXPECT_FLOAT_EQ(image.canvasRenderer().alpha(), 0.75f);
  // With no duration the value applies within the call, before any step. The steps that follow
  // show that the interrupted fade does not resume.
  image.crossFadeAlpha(0.2f, 0.f, false);
  EXPECT_FLOAT_EQ(image.canvasRenderer().alpha(), 0.2f);
  step(3);
  EXPECT_FLOAT_EQ(image.canvasRenderer().alpha(), 0.2f);
}

TEST_F(UiControlsTest, AnImageDrawsThroughExactlyOneRendererOfItsObject) {
  struct Case {
    const char* name;
    bool active;
    bool hasRenderer;
  };
  // An image on an inactive object has not woken yet: its renderer must be there all the same.
  for (const Case c :
       {Case{"Plain", true, false}, Case{"WithRenderer", true, true}, Case{"Hidden", false, false}}) {
    host::GameObject& object = world.createObject(c.name);
    object.setActive(c.active);
    // Added before the image, which then has to adopt it and not bring a second one.
    host::ui::CanvasRenderer* existing =
        c.hasRenderer ? &object.addComponent<host::ui::CanvasRenderer>() : nullptr;
    // Asked for without a step in between, so the renderer must exist as soon as the image has
    // been added.
    host::ui::CanvasRenderer& renderer = object.addComponent<host::ui::Image>().canvasRenderer();
    if (existing != nullptr) {
      EXPECT_EQ(&renderer, existing) << c.name;
    }
    EXPECT_EQ(object.getComponents<host::ui::CanvasRenderer>().size(), 1u) << c.name;
    EXPECT_EQ(object.getComponent<host::ui::CanvasRenderer>(), &renderer) << c.name;
  }
}

TEST_F(UiControlsTest, CanvasGroupAlphaStaysBetweenZeroAndOne) {
  auto& group = world.createObject("Group").addComponent<host::ui::CanvasGroup>();
  // Values outside the range are pulled to the nearest end, not refused: 1.7 becomes 1 and -0.2
  // becomes 0.
  group.setAlpha(1.7f);
  EXPECT_FLOAT_EQ(group.alpha(), 1.f);
  group.setAlpha(-0.2f);
  EXPECT_FLOAT_EQ(group.alpha(), 0.f);
}

TEST_F(UiControlsTest, APointerClickSelectsWhatItHitsAndPressesItsButton) {
  auto& events = world.createObject("EventSystem").addComponent<host::ui::EventSystem>();
  host::GameObject& entry = world.createObject("Entry");
  int clicks = 0;
  entry.addComponent<Button>().addClickListener([&] { ++clicks; });
  events.pointerClick(&entry);
  EXPECT_EQ(events.currentSelectedGameObject(), &entry);
  EXPECT_EQ(clicks, 1);
  // A click that hits nothing clears the selection.
  events.pointerClick(nullptr);
  EXPECT_EQ(events.currentSelectedGameObject(), nullptr);

  events.setSelectedGameObject(&entry);
  // Destroys the object while it is selected. The event system must then report null and not a
  // pointer to the destroyed object.
  world.destroy(entry);
  step();
  EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
}

TEST_F(UiControlsTest, ThePointerRestingOnAWidgetReachesItsEventTriggerWhileEnabled) {
  auto& events = world.createObject("EventSystem").addComponent<host::ui::EventSystem>();
  host::GameObject& entry = world.createObject("Entry");
  host::GameObject& plain = world.createObject("Plain");
  int entered = 0;
  auto& trigger = entry.addComponent<host::ui::EventTrigger>();
  trigger.addPointerEnterListener([&] { ++entered; });
  events.pointerEnter(entry);
  // An object without a trigger takes the event without effect, so the count stays at 1.
  events.pointerEnter(plain);
  EXPECT_EQ(entered, 1);
  trigger.setEnabled(false);
  events.pointerEnter(entry);
  EXPECT_EQ(entered, 1);
  // Resting the pointer on a widget does not select it; in this test nothing has been clicked.
  EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
}

}  // namespace
