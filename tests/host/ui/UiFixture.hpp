#pragma once

#include <string>

#include "host/core/GameObject.hpp"
#include "host/input/Input.hpp"
#include "host/render/Rect.hpp"
#include "host/render/Screen.hpp"
#include "host/ui/Canvas.hpp"
#include "host/ui/CanvasDrawing.hpp"
#include "host/ui/EventSystem.hpp"
#include "host/ui/RectTransform.hpp"
#include "tests/support/WorldFixture.hpp"

namespace testing_support {

// A world with an 800 × 600 screen, a canvas of one unit a pixel and an event
// system; widgets are placed by their screen rectangle (pixels, top-left, y down).
class UiTest : public WorldTest {
 protected:
  static constexpr float kWidth = 800.f;
  static constexpr float kHeight = 600.f;

  UiTest() {
    world.service<host::Screen>().setResolution(static_cast<int>(kWidth), static_cast<int>(kHeight));
    events = &world.createObject("EventSystem").addComponent<host::ui::EventSystem>();
    canvasObject = &world.createObject("Canvas");
    canvas = &canvasObject->addComponent<host::ui::Canvas>();
  }

  host::GameObject& placed(const std::string& name, const host::Rect& screen, host::GameObject* parent = nullptr) {
    host::GameObject& object = world.createObject(name, parent != nullptr ? parent : canvasObject);
    const host::ui::CanvasRect around = host::ui::rectOf(*object.parent());
    // From the screen's top-left to the parent's lower-left corner, y up.
    const float left = screen.x - around.x;
    const float top = (kHeight - screen.y) - around.y;
    object.addComponent<host::ui::RectTransform>().pin({0.f, 0.f}, {left, top - screen.height},
                                                       {screen.width, screen.height});
    return object;
  }

  // The input's pointer counts y up from the bottom.
  void pointerAt(float x, float y) { world.input().setPointer(x, kHeight - y); }
  void pressAt(float x, float y) {
    pointerAt(x, y);
    world.input().pressMouse(0);
    step();
  }
  void dragTo(float x, float y) {
    pointerAt(x, y);
    step();
  }
  void releaseAt(float x, float y) {
    pointerAt(x, y);
    world.input().releaseMouse(0);
    step();
  }
  void clickAt(float x, float y) {
    pressAt(x, y);
    releaseAt(x, y);
  }

  host::ui::UiDrawList drawn() {
    host::ui::UiDrawList list;
    host::ui::drawCanvases(world, list);
    return list;
  }

  host::ui::EventSystem* events = nullptr;
  host::GameObject* canvasObject = nullptr;
  host::ui::Canvas* canvas = nullptr;
};

}  // namespace testing_support
