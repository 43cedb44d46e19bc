/*
 * Opens the scenes and measures their canvases for three kinds of fault: drawn siblings that
 * overlap, objects that reach outside the canvas, and texts too large for their rectangles. The
 * collecting methods walk the object tree and add readable descriptions to one list, which
 * designFaults gathers for the root canvases after a new layout. They measure rectangles left by
 * that layout, so it has to come first. One test goes through every registered scene as it opens,
 * the other through the pause panel, which must be opened by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Catalogue.hpp"
#include "gameflow/PauseMenu.hpp"
#include "gameflow/PauseMenuOptions.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Scenes.hpp"
#include "host/core/World.hpp"
#include "host/render/Screen.hpp"
#include "host/ui/Canvas.hpp"
#include "host/ui/CanvasLayout.hpp"
#include "host/ui/Fonts.hpp"
#include "host/ui/Graphic.hpp"
#include "host/ui/RectTransform.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/TextLayout.hpp"
#include "tests/support/Required.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using host::GameObject;
using host::ui::CanvasRect;

// Every canvas of every scene, at the reference screen of the scenes' canvases
// (one canvas unit a pixel), as the player first sees it.
class CanvasDesignTest : public testing_support::WorldTest {
 protected:
  CanvasDesignTest() {
    world.service<host::Screen>().setResolution(1920, 1080);
    content::registerAll(world);
  }

  void open(const std::string& scene) {
    world.loadScene(scene);
    // The scene is looked at after its first three frames, not in the state in which it was
    // loaded.
    step(3);
  }

  // Something of the object or below it is drawn.
  static bool draws(const GameObject& object) {
    // An inactive object ends the search, since nothing below it can be active in the hierarchy. A
    // disabled graphic does not: a child may still be drawn.
    if (!object.activeInHierarchy()) return false;
    for (const host::ui::Graphic* graphic : object.getComponents<host::ui::Graphic>()) {
      if (graphic->enabled()) return true;
    }
    for (const GameObject* child : object.children()) {
      if (draws(*child)) return true;
    }
    return false;
  }

  // The mark is set on the rectangle by the scene's design. An object without a rectangle has no
  // mark and is treated like any other sibling.
  static bool liesOverSiblings(const GameObject& object) {
    const auto* place = object.getComponent<host::ui::RectTransform>();
    return place != nullptr && place->overlapsSiblings;
  }

  // A canvas with its own sorting lies above or below the rest on purpose, so covering its
  // siblings is no fault.
  static bool startsALayer(const GameObject& object) {
    const auto* canvas = object.getComponent<host::ui::Canvas>();
    return canvas != nullptr && canvas->overrideSorting;
  }

  static float overlapArea(const CanvasRect& a, const CanvasRect& b) {
    const float width = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const float height = std::min(a.top(), b.top()) - std::max(a.y, b.y);
    // Both sides must be positive before they are multiplied. Two rectangles 5 units apart in both
    // directions give -5 and -5, whose product would pass for an overlap of 25.
    return width > 0.f && height > 0.f ? width * height : 0.f;
  }

  // Every pair of drawn siblings below `object` that overlaps without being designed to.
  void collectOverlaps(const GameObject& object, std::vector<std::string>& found) const {
    std::vector<const GameObject*> drawn;
    for (const GameObject* child : object.children()) {
      // A child with its own layer is left out together with everything below it, whereas a child
      // marked as overlapping is still searched inside and only left out of the comparison with
      // its siblings.
      if (!draws(*child) || startsALayer(*child)) continue;
      collectOverlaps(*child, found);
      if (!liesOverSiblings(*child)) drawn.push_back(child);
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      // Starting after i compares each pair once and no object with itself.
      for (std::size_t k = i + 1; k < drawn.size(); ++k) {
        // Up to one square unit is allowed, so that edges which merely touch are not reported
        // through rounding. A strip 0.01 wide along 50 units passes; a strip 1 wide along 50 does
        // not.
        if (overlapArea(host::ui::rectOf(*drawn[i]), host::ui::rectOf(*drawn[k])) > 1.f)
          found.push_back(drawn[i]->name() + " overlaps " + drawn[k]->name() + " in " + object.name());
      }
    }
  }

  // Every drawn object below `canvas` that leaves the canvas's rectangle.
  void collectOutside(const GameObject& object, const CanvasRect& screen, std::vector<std::string>& found) const {
    for (const GameObject* child : object.children()) {
      if (!draws(*child)) continue;
      const CanvasRect rect = host::ui::rectOf(*child);
      // Each edge may stick out by one unit. Against a right edge at 1920, a child ending at
      // 1920.5 passes and one ending at 1922 is reported.
      constexpr float kSlack = 1.f;
      if (rect.x < screen.x - kSlack || rect.y < screen.y - kSlack || rect.right() > screen.right() + kSlack ||
          rect.top() > screen.top() + kSlack)
        found.push_back(child->name() + " reaches outside the screen");
      // The same canvas rectangle is handed down, so a deeply nested child is measured against the
      // canvas and not against its parent.
      collectOutside(*child, screen, found);
    }
  }

  // Every shown text that does not fit its rectangle.
  void collectMisfits(const GameObject& object, std::vector<std::string>& found) {
    host::ui::Font& font = world.service<host::ui::Fonts>().font();
    for (const host::ui::Text* text : object.getComponentsInChildren<host::ui::Text>()) {
      if (!text->isActiveAndEnabled() || text->text().empty()) continue;
      const CanvasRect rect = host::ui::rectOf(text->gameObject());
      // The text is laid out at scale 1 in its own rectangle, which matches the screen only
      // because a canvas unit is one pixel here.
      const host::ui::TextLayout layout = host::ui::layOutText(font, text->text(), {rect.x, rect.y, rect.width, rect.height},
                                                               text->style, 1.f, text->color);
      if (!layout.fits)
        found.push_back("\"" + text->text() + "\" of " + text->gameObject().name() + " needs " +
                        std::to_string(layout.width) + " x " + std::to_string(layout.height) + " in " +
                        std::to_string(rect.width) + " x " + std::to_string(rect.height));
    }
  }

  // The design faults of every canvas now shown.
  std::vector<std::string> designFaults() {
    std::vector<std::string> found;
    // A scene may change the resolution; the design is checked at the reference one.
    world.service<host::Screen>().setResolution(1920, 1080);
    // The rectangles still belong to the resolution of the last frame, so they have to be laid out
    // again before they are measured.
    host::ui::layOutCanvases(world, world.service<host::ui::Fonts>().font());
    // Only canvases at the root are started from; nested ones are reached through their parents.
    for (const GameObject* root : world.rootObjects()) {
      const auto* canvas = root->getComponent<host::ui::Canvas>();
      if (canvas == nullptr || !root->activeInHierarchy()) continue;
      EXPECT_FLOAT_EQ(canvas->scale(), 1.f) << root->name() << " is drawn at the reference resolution";
      collectOverlaps(*root, found);
      collectOutside(*root, canvas->rect(), found);
      collectMisfits(*root, found);
    }
    return found;
  }
};

TEST_F(CanvasDesignTest, NoDrawnSiblingsOverlapAndEveryTextFitsInEveryScene) {
  const int scenes = world.scenes().count();
  // Without this a catalogue that registered no scenes would pass, as the loop would have nothing
  // to check.
  ASSERT_GT(scenes, 10);
  for (int index = 0; index < scenes; ++index) {
    const std::string name = world.scenes().nameOf(index);
    SCOPED_TRACE(name);
    open(name);
    // ADD_FAILURE does not stop the test, so one run lists the faults of all scenes, each with the
    // scene's name from the trace.
    for (const std::string& fault : designFaults()) ADD_FAILURE() << fault;
  }
}

TEST_F(CanvasDesignTest, TheOpenPausePanelWithItsOptionsIsLaidOutToo) {
  open("LVL 2");
  auto& menu = testing_support::componentOf<gameflow::PauseMenu>(testing_support::objectNamed(world, "PauseMenu"));
  // The panel has to be open before one of its entries can be chosen, and each of the two actions
  // gets a frame to take effect.
  menu.Pause();
  step();
  testing_support::componentOf<gameflow::PauseMenuOptions>(testing_support::objectNamed(world, "PausePanel"))
      .OnHoverTextChange("Options");
  step();
  // Objects that are not drawn are skipped by the checks, so with the options still hidden the
  // test would pass without having measured them.
  ASSERT_TRUE(testing_support::objectNamed(world, "GraphicsOptions").activeInHierarchy());
  for (const std::string& fault : designFaults()) ADD_FAILURE() << fault;
  menu.Resume();
}

}  // namespace
