#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/render/Rect.hpp"
#include "host/render/Texture.hpp"

namespace host::ui {

// A glyph baked into an atlas: the part of the atlas it covers (0..1 from the
// top-left) and where that part lies from the pen, in pixels, y down from the
// baseline.
struct AtlasGlyph {
  Rect uv;
  Rect offset;
};

// Every glyph the font has of the characters the atlas holds, at one pixel
// size, white with their coverage as alpha.
class GlyphAtlas {
 public:
  GlyphAtlas(std::shared_ptr<Texture> texture, std::unordered_map<char32_t, AtlasGlyph> glyphs)
      : texture_(std::move(texture)), glyphs_(std::move(glyphs)) {}

  const Texture& texture() const { return *texture_; }
  // nullptr for a character the atlas lacks.
  const AtlasGlyph* glyph(char32_t character) const;

 private:
  std::shared_ptr<Texture> texture_;
  std::unordered_map<char32_t, AtlasGlyph> glyphs_;
};

// Vertical measures of a line of text at one pixel size, in pixels.
struct LineMetrics {
  float ascent;   // above the baseline
  float descent;  // below it, positive
  float lineHeight;
};

// A TrueType font whose sizes are pixels per em. Measures and atlases come
// from the same metrics, so text laid out for fitting is drawn the same.
class Font {
 public:
  // The font the user interface uses: GAME_UI_FONT when set, else the Debian
  // DejaVu sans font.
  static std::filesystem::path defaultPath();

  // Throws std::runtime_error naming the file when it cannot be read as a font.
  explicit Font(const std::filesystem::path& file);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // How far the pen moves after `character` at `pixelSize`; a character the font
  // lacks moves it as a space does.
  float advance(char32_t character, float pixelSize) const;
  LineMetrics lineMetrics(float pixelSize) const;
  // The atlas at a whole pixel size (clamped to what atlases are made for), made on first use.
  const GlyphAtlas& atlas(int pixelSize);

  static constexpr int kSmallestAtlasSize = 4;
  static constexpr int kLargestAtlasSize = 128;

 private:
  struct Face;
  GlyphAtlas bake(int pixelSize) const;

  std::vector<unsigned char> bytes_;
  std::unique_ptr<Face> face_;
  std::map<int, GlyphAtlas> atlases_;
};

}  // namespace host::ui
