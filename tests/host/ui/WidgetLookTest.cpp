/*
 * Places widgets by their screen rectangles and examines the quads that the canvas draws for them.
 * Quads without a texture are taken as frames, marks and carets, and textured ones as glyphs. The
 * helpers draw the canvas anew at each call, so a changed state shows at once, without running a
 * frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/ui/Button.hpp"
#include "host/ui/CanvasGroup.hpp"
#include "host/ui/InputField.hpp"
#include "host/ui/Toggle.hpp"
#include "tests/host/ui/UiFixture.hpp"

namespace {

using testing_support::UiTest;

class WidgetLookTest : public UiTest {
 protected:
  // The plain quads drawn inside `area`, in drawing order.
  std::vector<host::ui::UiQuad> plainQuadsIn(const host::Rect& area) {
    std::vector<host::ui::UiQuad> found;
    // The list is a temporary, but binding the loop to its member keeps the whole of it alive
    // until the loop ends.
    for (const host::ui::UiQuad& quad : drawn().quads) {
      const host::Rect& r = quad.screen;
      // The quad must lie wholly inside. The comparisons include the edges, so a background that
      // fills the area exactly is found too.
      if (quad.texture == nullptr && r.x >= area.x && r.y >= area.y && r.x + r.width <= area.x + area.width &&
          r.y + r.height <= area.y + area.height)
        found.push_back(quad);
    }
    return found;
  }

  std::size_t glyphsIn(const host::Rect& area) {
    std::size_t glyphs = 0;
    for (const host::ui::UiQuad& quad : drawn().quads) {
      // Only the glyph's top-left corner has to be inside, so a letter that reaches over the edge
      // still counts.
      if (quad.texture != nullptr && quad.screen.x >= area.x && quad.screen.x < area.x + area.width &&
          quad.screen.y >= area.y && quad.screen.y < area.y + area.height)
        ++glyphs;
    }
    return glyphs;
  }

  // Compares exactly, which works as long as a colour reaches the quad without being scaled on the
  // way.
  static bool sameColour(const core::RgbaF& a, const core::RgbaF& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  }
};

TEST_F(WidgetLookTest, AButtonIsDrawnInTheColourOfItsState) {
  const host::Rect area{100.f, 100.f, 200.f, 60.f};
  auto& button = placed("Play", area).addComponent<host::ui::Button>();
  struct Case {
    const char* name;
    void (*enter)(host::ui::Button&, host::ui::EventSystem&);
    core::RgbaF host::ui::ColorBlock::*colour;
  };
  // The states pile up, as no case undoes the one before: when pressed is tested, the button is
  // also selected and has the pointer inside. The order of the rows is therefore the order of
  // precedence, with disabled winning over all the others, and rearranging them would break the
  // test.
  const Case cases[] = {
      {"normal", [](host::ui::Button&, host::ui::EventSystem&) {}, &host::ui::ColorBlock::normal},
      {"selected", [](host::ui::Button& b, host::ui::EventSystem& e) { e.setSelectedGameObject(&b.gameObject()); },
       &host::ui::ColorBlock::selected},
      {"highlighted", [](host::ui::Button& b, host::ui::EventSystem&) { b.setPointerInside(true); },
       &host::ui::ColorBlock::highlighted},
      {"pressed", [](host::ui::Button& b, host::ui::EventSystem&) { b.setPointerDown(true); },
       &host::ui::ColorBlock::pressed},
      {"disabled", [](host::ui::Button& b, host::ui::EventSystem&) { b.setInteractable(false); },
       &host::ui::ColorBlock::disabled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.enter(button, *events);
    const auto quads = plainQuadsIn(area);
    ASSERT_FALSE(quads.empty());
    // The first quad drawn is the button's background, which fills its rectangle; anything else
    // would be drawn over it.
    EXPECT_EQ(quads.front().screen, area);
    EXPECT_TRUE(sameColour(quads.front().colour, button.colors.*c.colour));
  }
}

TEST_F(WidgetLookTest, ACanvasGroupFadesWhatItHolds) {
  const host::Rect area{100.f, 100.f, 200.f, 60.f};
  host::GameObject& button = placed("Play", area);
  button.addComponent<host::ui::Button>();
  // The group sits on the canvas, above the button, and its alpha multiplies the colour's own
  // alpha instead of replacing it.
  canvasObject->addComponent<host::ui::CanvasGroup>().setAlpha(0.5f);
  const auto quads = plainQuadsIn(area);
  ASSERT_FALSE(quads.empty());
  EXPECT_FLOAT_EQ(quads.front().colour.a, host::ui::ColorBlock{}.normal.a * 0.5f);
}

TEST_F(WidgetLookTest, AToggleShowsItsCheckMarkOnlyWhileOn) {
  // The square at the left end of the toggle's 300-pixel row, where the box is drawn.
  const host::Rect box{100.f, 100.f, 40.f, 40.f};
  auto& toggle = placed("Music", {100.f, 100.f, 300.f, 40.f}).addComponent<host::ui::Toggle>();
  const auto inner = [&] {
    std::size_t count = 0;
    // Starting more than 5 pixels in and staying under 30 wide rules out the box and its frame.
    // The test compares counts before and after, so any other quad that passes the filter cancels
    // out.
    for (const auto& quad : plainQuadsIn(box)) count += quad.screen.x > box.x + 5.f && quad.screen.width < 30.f ? 1 : 0;
    return count;
  };
  const std::size_t off = inner();
  toggle.setIsOn(true);
  EXPECT_EQ(inner(), off + 1) << "the check mark inside the box";
}

TEST_F(WidgetLookTest, AnInputFieldShowsItsPlaceholderUntilEditedThenItsTextAndCaret) {
  const host::Rect area{100.f, 100.f, 400.f, 50.f};
  auto& field = placed("NameField", area).addComponent<host::ui::InputField>();
  field.placeholder = "Name";
  // One glyph for each of the four letters of "Name"; the three counted after typing belong to
  // "Ada".
  EXPECT_EQ(glyphsIn(area), 4u) << "the placeholder";
  // A thin upright quad away from the frame's edges.
  const auto caret = [&] {
    for (const auto& quad : plainQuadsIn(area)) {
      const host::Rect& r = quad.screen;
      // The 5-pixel margin keeps the frame's upright edges from passing as a caret. If none is
      // found, the empty rectangle's height of 0 says so.
      if (r.width <= 3.f && r.height > 10.f && r.x > area.x + 5.f && r.x + r.width < area.x + area.width - 5.f) return r;
    }
    return host::Rect{};
  };
  EXPECT_EQ(caret().height, 0.f) << "no caret while not edited";
  // The click comes first because typed text reaches the field only while it has the focus.
  play("0 click NameField\n0.05 type Ada\n", 0.1f);
  EXPECT_EQ(field.text(), "Ada");
  EXPECT_EQ(glyphsIn(area), 3u) << "the text replaces the placeholder";
  const host::Rect shown = caret();
  EXPECT_GT(shown.height, 10.f) << "a caret while edited";
  // The caret has to stand well to the right of the field's left edge, where it would be if it
  // ignored the typed letters.
  EXPECT_GT(shown.x, area.x + 20.f) << "after the text";
}

}  // namespace
