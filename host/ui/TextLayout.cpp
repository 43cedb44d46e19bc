/*
 * Turns a UTF-8 string into positioned glyph quads. decode() yields code points that each carry a
 * colour, breakLines() groups them into lines by the font's advances, measure() adds the block's
 * size, and layOutText() places the result by the alignment. Colour tags are gone before anything
 * is measured, so they take no room and a coloured run can wrap. Best fit repeats the measuring
 * for each size it tries, and the atlas is requested once the size is settled.
 */
#include "host/ui/TextLayout.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "host/ui/Font.hpp"

namespace host::ui {
namespace {

struct Character {
  char32_t code;
  core::RgbaF colour;
};

// A line: the characters it shows (no trailing space) and its width in pixels.
struct Line {
  std::vector<Character> characters;
  float width = 0.f;
};

// Reads one UTF-8 sequence and moves `at` past it; `at` must be inside the text. An unknown lead
// byte, or a sequence that would run past the end, skips one byte and yields nothing, so the
// caller's loop still advances.
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xe ? 2 : (lead >> 3) == 0x1e ? 3 : -1;
  if (extra < 0 || at + static_cast<std::size_t>(extra) >= text.size()) {
    ++at;
    return std::nullopt;
  }
  // The shifted mask keeps the lead byte's own bits. For the bytes C3 A9 the lead gives 3, and 3
  // shifted by six with 29 added makes U+00E9.
  char32_t code = extra == 0 ? lead : lead & (0x3f >> extra);
  for (int i = 1; i <= extra; ++i) code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3f);
  at += static_cast<std::size_t>(extra) + 1;
  return code;
}

std::optional<core::RgbaF> hexColour(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  float channels[4] = {1.f, 1.f, 1.f, 1.f};
  for (std::size_t i = 0; i < hex.size() / 2; ++i) {
    const std::string pair(hex.substr(i * 2, 2));
    char* end = nullptr;
    const long value = std::strtol(pair.c_str(), &end, 16);
    // A pair such as 1g stops the conversion after one character, which rejects the whole colour.
    if (end != pair.c_str() + 2) return std::nullopt;
    channels[i] = static_cast<float>(value) / 255.f;
  }
  return core::RgbaF{channels[0], channels[1], channels[2], channels[3]};
}

// The characters of `text` with their colours; colour tags are read when `rich`.
std::vector<Character> decode(std::string_view text, bool rich, const core::RgbaF& colour) {
  std::vector<Character> characters;
  // A stack, so closing a nested tag brings back the outer colour. The base colour is not popped,
  // which keeps back() valid.
  std::vector<core::RgbaF> colours{colour};
  std::size_t at = 0;
  while (at < text.size()) {
    if (rich && text.substr(at).starts_with("<color=#")) {
      const std::size_t close = text.find('>', at);
      if (close != std::string_view::npos) {
        // A tag whose colour cannot be read falls through and is shown as ordinary characters.
        if (const auto tagged = hexColour(text.substr(at + 8, close - at - 8))) {
          // The alphas multiply, so fading the whole text fades its coloured runs too: 0.5 in both
          // gives 0.25.
          colours.push_back({tagged->r, tagged->g, tagged->b, tagged->a * colour.a});
          at = close + 1;
          continue;
        }
      }
    }
    if (rich && text.substr(at).starts_with("</color>") && colours.size() > 1) {
      colours.pop_back();
      at += 8;
      continue;
    }
    if (const auto code = nextCodePoint(text, at)) characters.push_back({*code, colours.back()});
  }
  return characters;
}

float widthOf(const Font& font, const std::vector<Character>& characters, float pixelSize) {
  float width = 0.f;
  for (const Character& c : characters) width += font.advance(c.code, pixelSize);
  return width;
}

// Breaks at newlines, and between words where a line would pass `maxWidth` (when positive).
std::vector<Line> breakLines(const Font& font, const std::vector<Character>& characters, float pixelSize,
                             float maxWidth) {
  // There is at least one line even for empty text; blockHeight() relies on that.
  std::vector<Line> lines(1);
  std::vector<Character> word;
  std::vector<Character> spaces;
  // Puts the pending spaces and word on the current line, or starts a new line with the word and
  // drops the spaces. With a limit of 100, a line of 60, a space of 5 and a word of 40 make 105,
  // so the word moves down. On an empty line the word is placed whatever its width, as a new line
  // would not help.
  const auto placeWord = [&] {
    Line& line = lines.back();
    const float wordWidth = widthOf(font, word, pixelSize);
    const float spaceWidth = widthOf(font, spaces, pixelSize);
    if (maxWidth > 0.f && !line.characters.empty() && line.width + spaceWidth + wordWidth > maxWidth + 0.01f) {
      lines.push_back({word, wordWidth});
    } else {
      line.characters.insert(line.characters.end(), spaces.begin(), spaces.end());
      line.characters.insert(line.characters.end(), word.begin(), word.end());
      line.width += spaceWidth + wordWidth;
    }
    word.clear();
    spaces.clear();
  };
  for (const Character& c : characters) {
    if (c.code == '\n') {
      // Runs even without a pending word, so spaces before the newline do not indent the next
      // line.
      placeWord();
      lines.emplace_back();
    } else if (c.code == ' ') {
      if (!word.empty()) placeWord();
      spaces.push_back(c);
    } else {
      word.push_back(c);
    }
  }
  // Spaces left at the end of the text are dropped, so they do not shift centred or right-aligned
  // lines.
  if (!word.empty()) placeWord();
  return lines;
}

// Line spacing counts only between baselines: with ascent 10, descent 3, line height 15 and
// spacing 1, three lines take 13 + 30 = 43.
float blockHeight(const LineMetrics& metrics, std::size_t lines, float spacing) {
  return metrics.ascent + metrics.descent + static_cast<float>(lines - 1) * metrics.lineHeight * spacing;
}

struct Measured {
  std::vector<Line> lines;
  TextExtent extent;
};

Measured measure(const Font& font, const std::vector<Character>& characters, const TextStyle& style, float pixelSize,
                 float maxWidth) {
  Measured result{breakLines(font, characters, pixelSize, maxWidth), {}};
  for (const Line& line : result.lines) result.extent.width = std::max(result.extent.width, line.width);
  result.extent.height = blockHeight(font.lineMetrics(pixelSize), result.lines.size(), style.lineSpacing);
  return result;
}

bool within(const TextExtent& extent, const Rect& box) {
  constexpr float kSlack = 0.5f;
  return extent.width <= box.width + kSlack && extent.height <= box.height + kSlack;
}

// The font size to lay out with: the style's, or with best fit the largest that fits.
int chosenSize(const Font& font, const std::vector<Character>& characters, const Rect& box, const TextStyle& style,
               float scale) {
  if (!style.bestFit) return style.fontSize;
  const int smallest = std::max(1, std::min(style.minSize, style.maxSize));
  // Tries sizes downwards and takes the first that fits. The smallest is returned unmeasured, so
  // the text may still overflow, which layOutText() reports in `fits`.
  for (int size = std::max(style.minSize, style.maxSize); size > smallest; --size) {
    const Measured m = measure(font, characters, style, static_cast<float>(size) * scale, style.wrap ? box.width : 0.f);
    if (within(m.extent, box)) return size;
  }
  return smallest;
}

}  // namespace

TextExtent measureText(const Font& font, std::string_view text, const TextStyle& style, float scale, float maxWidth) {
  // Colour has no effect on the size, so any would do here.
  const auto characters = decode(text, style.richText, core::RgbaF::white());
  return measure(font, characters, style, static_cast<float>(style.fontSize) * scale, maxWidth).extent;
}

TextLayout layOutText(Font& font, std::string_view text, const Rect& box, const TextStyle& style, float scale,
                      const core::RgbaF& colour) {
  const auto characters = decode(text, style.richText, colour);
  TextLayout layout;
  layout.fontSize = chosenSize(font, characters, box, style, scale);
  const float pixelSize = static_cast<float>(layout.fontSize) * scale;
  const Measured measured = measure(font, characters, style, pixelSize, style.wrap ? box.width : 0.f);
  layout.width = measured.extent.width;
  layout.height = measured.extent.height;
  layout.fits = within(measured.extent, box);

  // The atlas takes a whole pixel size, while the advances keep the exact one that the lines were
  // measured with.
  const GlyphAtlas& atlas = font.atlas(static_cast<int>(std::lround(pixelSize)));
  layout.atlas = &atlas.texture();
  const LineMetrics metrics = font.lineMetrics(pixelSize);
  // y runs down, so the first baseline lies one ascent below the block's top.
  float baseline = box.y + (box.height - layout.height) * verticalShare(style.alignment) + metrics.ascent;
  for (const Line& line : measured.lines) {
    float pen = box.x + (box.width - line.width) * horizontalShare(style.alignment);
    for (const Character& c : line.characters) {
      // A character without a visible glyph adds no quad but still advances the pen, keeping the
      // line at its measured width.
      if (const AtlasGlyph* glyph = atlas.glyph(c.code); glyph != nullptr && glyph->offset.width > 0.f) {
        // Only the drawn position is rounded; the pen keeps its fraction, so rounding errors do
        // not add up along the line.
        layout.glyphs.push_back({{std::round(pen) + glyph->offset.x, std::round(baseline) + glyph->offset.y,
                                  glyph->offset.width, glyph->offset.height},
                                 glyph->uv, c.colour});
      }
      pen += font.advance(c.code, pixelSize);
    }
    baseline += metrics.lineHeight * style.lineSpacing;
  }
  return layout;
}

}  // namespace host::ui
