/*
 * Lays out short strings with the default font and checks the glyph quads that result: their
 * places, line breaks, size, colours and atlas coordinates. Lines are not read from the layout but
 * worked out from the glyphs' bottoms. Exact glyph metrics belong to the font, so places are
 * checked with tolerances or against each other, while glyph counts and colours are checked
 * outright.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "host/ui/Font.hpp"
#include "host/ui/TextLayout.hpp"

namespace {

using host::ui::TextLayout;
using host::ui::TextStyle;

class TextLayoutTest : public testing::Test {
 protected:
  // The base colour is white, which the colour test relies on: an untagged glyph has green at 1.
  TextLayout layOut(std::string_view text, const host::Rect& box, TextStyle style = {}) {
    return host::ui::layOutText(font, text, box, style, 1.f, core::RgbaF::white());
  }

  // The lines a layout holds: its glyphs' bottoms in groups more than 10 pixels apart
  // (descenders reach a few pixels below the others of their line).
  static std::size_t lineCount(const TextLayout& layout) {
    std::vector<float> bottoms;
    for (const auto& glyph : layout.glyphs) bottoms.push_back(glyph.screen.y + glyph.screen.height);
    std::sort(bottoms.begin(), bottoms.end());
    // A first glyph opens the first line and each wide gap opens another: bottoms 20, 24 and 44
    // make two lines, as the gap of 4 is a descender and the gap of 20 a new line. Lines set so
    // tightly that their gaps shrink to 10 pixels would be counted as one.
    std::size_t lines = bottoms.empty() ? 0 : 1;
    for (std::size_t i = 1; i < bottoms.size(); ++i) lines += bottoms[i] - bottoms[i - 1] > 10.f ? 1 : 0;
    return lines;
  }

  host::ui::Font font{host::ui::Font::defaultPath()};
};

TEST_F(TextLayoutTest, LongTextWrapsInsideItsRectangle) {
  const host::Rect box{50.f, 40.f, 160.f, 400.f};
  TextStyle style;
  style.fontSize = 20;
  const TextLayout wrapped = layOut("a text long enough to need several lines here", box, style);
  EXPECT_GE(lineCount(wrapped), 3u);
  EXPECT_TRUE(wrapped.fits);
  for (const auto& glyph : wrapped.glyphs) {
    // A glyph's quad may reach slightly past its advance, so two pixels of overhang are allowed on
    // either side.
    EXPECT_GE(glyph.screen.x, box.x - 2.f);
    EXPECT_LE(glyph.screen.x + glyph.screen.width, box.x + box.width + 2.f);
  }
  // The same text and box with wrapping off: the line stays whole, and fits reports the overflow
  // instead of the text being broken.
  style.wrap = false;
  const TextLayout unwrapped = layOut("a text long enough to need several lines here", box, style);
  EXPECT_EQ(lineCount(unwrapped), 1u);
  EXPECT_FALSE(unwrapped.fits) << "one line runs past the rectangle";
}

TEST_F(TextLayoutTest, ANewlineStartsALineAndIsNotDrawn) {
  const host::Rect box{0.f, 0.f, 400.f, 200.f};
  const TextLayout layout = layOut("AB\nC", box);
  // The count is asserted because index 2 is read below; a glyph for the newline would also shift
  // C away from that index.
  ASSERT_EQ(layout.glyphs.size(), 3u) << "the newline draws no glyph";
  EXPECT_EQ(lineCount(layout), 2u);
  const auto& a = layout.glyphs[0];
  const auto& c = layout.glyphs[2];
  EXPECT_GT(c.screen.y, a.screen.y + 10.f) << "C is on the next line";
  // A and C have different space at their left sides, so their quads start at nearly, not exactly,
  // the same x.
  EXPECT_NEAR(c.screen.x, a.screen.x, 3.f) << "and starts at the left again";
}

TEST_F(TextLayoutTest, AlignmentPlacesTheLinesInTheRectangle) {
  const host::Rect box{100.f, 100.f, 300.f, 200.f};
  struct Case {
    const char* name;
    host::TextAnchor anchor;
    // The part of the free space that lies to the left of the text; the next field is the part
    // above it. 0 puts the text at the left or top edge, 1 at the right or bottom.
    float horizontalShare;
    float verticalShare;
  };
  const Case cases[] = {
      {"upper left", host::TextAnchor::UpperLeft, 0.f, 0.f},
      {"middle centre", host::TextAnchor::MiddleCenter, 0.5f, 0.5f},
      {"lower right", host::TextAnchor::LowerRight, 1.f, 1.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextStyle style;
    style.fontSize = 24;
    style.alignment = c.anchor;
    const TextLayout layout = layOut("Middle", box, style);
    ASSERT_FALSE(layout.glyphs.empty());
    // Start values beyond any glyph, so the first one replaces them all. The assertion above
    // guarantees that there is one.
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (const auto& glyph : layout.glyphs) {
      left = std::min(left, glyph.screen.x);
      right = std::max(right, glyph.screen.x + glyph.screen.width);
      top = std::min(top, glyph.screen.y);
      bottom = std::max(bottom, glyph.screen.y + glyph.screen.height);
    }
    // Measures the space left around the drawn glyphs. If the word were 80 pixels wide, 220 would
    // be free, and centring would put its left edge 110 pixels into the box.
    const float freeX = box.width - (right - left);
    const float freeY = box.height - (bottom - top);
    EXPECT_NEAR(left - box.x, freeX * c.horizontalShare, 6.f);
    // Allows more than the horizontal check, because lines are placed by the font's line height
    // while the measured quads cover only the letters.
    EXPECT_NEAR(top - box.y, freeY * c.verticalShare, 10.f);
  }
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
  const host::Rect box{0.f, 0.f, 200.f, 40.f};
  TextStyle style;
  style.bestFit = true;
  style.minSize = 8;
  style.maxSize = 60;
  style.wrap = false;
  const TextLayout layout = layOut("Continue the game", box, style);
  EXPECT_TRUE(layout.fits);
  // Strictly between the limits, so the size must come from a search and not from either bound.
  EXPECT_LT(layout.fontSize, 60);
  EXPECT_GT(layout.fontSize, 8);
  style.bestFit = false;
  // Lays the text out again at a fixed size one above the one found. If that fitted too, the
  // search would have stopped too early.
  style.fontSize = layout.fontSize + 1;
  EXPECT_FALSE(layOut("Continue the game", box, style).fits) << "one size larger no longer fits";
}

TEST_F(TextLayoutTest, ColourTagsColourTheirRunAndAreNotDrawn) {
  const TextLayout layout = layOut("<color=#ff0000>ab</color>cd", {0.f, 0.f, 300.f, 50.f});
  ASSERT_EQ(layout.glyphs.size(), 4u);
  // Red and white both have red at 1, so green is the channel that tells a tagged glyph from an
  // untagged one.
  EXPECT_FLOAT_EQ(layout.glyphs[0].colour.g, 0.f);
  EXPECT_FLOAT_EQ(layout.glyphs[1].colour.r, 1.f);
  EXPECT_FLOAT_EQ(layout.glyphs[1].colour.g, 0.f);
  EXPECT_FLOAT_EQ(layout.glyphs[2].colour.g, 1.f);
  TextStyle plain;
  plain.richText = false;
  // With tags taken literally, their characters become glyphs as well, giving far more than the
  // two letters.
  EXPECT_GT(layOut("<color=#ff0000>ab</color>", {0.f, 0.f, 600.f, 50.f}, plain).glyphs.size(), 4u)
      << "without rich text the tag is shown";
}

TEST_F(TextLayoutTest, GlyphsSampleInkedPartsOfTheAtlas) {
  const TextLayout layout = layOut("H", {0.f, 0.f, 100.f, 50.f});
  ASSERT_EQ(layout.glyphs.size(), 1u);
  ASSERT_NE(layout.atlas, nullptr);
  const auto& uv = layout.glyphs[0].uv;
  // H's left stem: a column at a tenth of the glyph's width, half way down, is inked.
  const int x = static_cast<int>((uv.x + uv.width * 0.15f) * static_cast<float>(layout.atlas->width()));
  // The uv rectangle holds fractions of the atlas, so multiplying by the atlas's size gives the
  // pixel to read.
  const int y = static_cast<int>((uv.y + uv.height * 0.5f) * static_cast<float>(layout.atlas->height()));
  EXPECT_GT(layout.atlas->uploadedPixel(x, y).a, 128);
}

}  // namespace
