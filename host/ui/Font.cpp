/*
 * Reads a whole font file, parses it with stb_truetype, and from then on answers measurements
 * straight from its tables. Atlases are costlier, so each is baked once per clamped size and kept.
 * Baking packs glyph coverage into a growing square, turns that into white pixels with alpha, then
 * records where each glyph lies in the texture and relative to the pen.
 */
#include "host/ui/Font.hpp"

#include <stb_truetype.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace host::ui {
namespace {

// The characters an atlas holds: printable Latin-1, general punctuation
// (dashes, quotes, the ellipsis), the arrows and the shapes widgets draw with.
struct CharacterRange {
  char32_t first;
  char32_t last;
};
// Both ends are inclusive, so 0x20 to 0x7e is 95 characters. Baking walks this table twice by the
// same index, once to pack and once to look up.
constexpr CharacterRange kRanges[] = {
    {0x20, 0x7e}, {0xa0, 0xff}, {0x2010, 0x2044}, {0x2190, 0x2193}, {0x25b2, 0x25bc}, {0x2713, 0x2714},
};

std::vector<unsigned char> readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open the font " + file.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

struct Font::Face {
  stbtt_fontinfo info;
};

const AtlasGlyph* GlyphAtlas::glyph(char32_t character) const {
  const auto found = glyphs_.find(character);
  return found != glyphs_.end() ? &found->second : nullptr;
}

std::filesystem::path Font::defaultPath() {
  // A variable that is set but empty counts as unset.
  if (const char* chosen = std::getenv("GAME_UI_FONT"); chosen != nullptr && *chosen != '\0') return chosen;
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

// The parsed face points into bytes_ rather than copying it, so bytes_ is filled first and must
// stay unchanged while the font lives.
Font::Font(const std::filesystem::path& file) : bytes_(readFile(file)), face_(std::make_unique<Face>()) {
  const int offset = stbtt_GetFontOffsetForIndex(bytes_.data(), 0);
  if (offset < 0 || stbtt_InitFont(&face_->info, bytes_.data(), offset) == 0)
    throw std::runtime_error("not a TrueType font: " + file.string());
}

// Defined here because Face is complete only in this file, and unique_ptr needs the full type to
// delete it.
Font::~Font() = default;

float Font::advance(char32_t character, float pixelSize) const {
  int glyph = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(character));
  // Glyph index 0 means the font has no such character.
  if (glyph == 0) glyph = stbtt_FindGlyphIndex(&face_->info, ' ');
  int advanceWidth = 0, leftBearing = 0;
  stbtt_GetGlyphHMetrics(&face_->info, glyph, &advanceWidth, &leftBearing);
  return static_cast<float>(advanceWidth) * stbtt_ScaleForMappingEmToPixels(&face_->info, pixelSize);
}

LineMetrics Font::lineMetrics(float pixelSize) const {
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &lineGap);
  const float scale = stbtt_ScaleForMappingEmToPixels(&face_->info, pixelSize);
  // The descent is negative in the font's tables. With ascent 1900, descent -500, no gap and a
  // scale of 0.01 the result is 19, 5 and 24 pixels.
  return {static_cast<float>(ascent) * scale, static_cast<float>(-descent) * scale,
          static_cast<float>(ascent - descent + lineGap) * scale};
}

const GlyphAtlas& Font::atlas(int pixelSize) {
  const int size = std::clamp(pixelSize, kSmallestAtlasSize, kLargestAtlasSize);
  auto found = atlases_.find(size);
  if (found == atlases_.end()) found = atlases_.emplace(size, bake(size)).first;
  // Map entries don't move when others are added, so references handed out earlier stay valid as
  // more sizes are baked.
  return found->second;
}

GlyphAtlas Font::bake(int pixelSize) const {
  std::vector<std::vector<stbtt_packedchar>> packed;
  std::vector<stbtt_pack_range> ranges;
  for (const CharacterRange& range : kRanges) packed.emplace_back(range.last - range.first + 1);
  for (std::size_t i = 0; i < std::size(kRanges); ++i) {
    // STBTT_POINT_SIZE makes the packer scale by the em, as advance and lineMetrics do; a plain
    // size would scale by ascent minus descent and the glyphs would not match their measured
    // widths.
    ranges.push_back({static_cast<float>(STBTT_POINT_SIZE(pixelSize)), static_cast<int>(kRanges[i].first), nullptr,
                      static_cast<int>(packed[i].size()), packed[i].data(), 0, 0});
  }
  // The smallest square (a power of two) that holds every glyph.
  int side = 128;
  std::vector<unsigned char> coverage;
  for (;; side *= 2) {
    coverage.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
    stbtt_pack_context context;
    if (stbtt_PackBegin(&context, coverage.data(), side, side, 0, 1, nullptr) == 0)
      throw std::runtime_error("font atlas: out of memory");
    const int all = stbtt_PackFontRanges(&context, bytes_.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
    stbtt_PackEnd(&context);
    // Zero means some glyph did not fit, so packing starts over at double the side: 128, 256, 512.
    if (all != 0) break;
  }
  auto texture = std::make_shared<Texture>(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const auto alpha = coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(side) + static_cast<std::size_t>(x)];
      texture->setPixel(x, y, {255, 255, 255, alpha});
    }
  }
  texture->apply();
  std::unordered_map<char32_t, AtlasGlyph> glyphs;
  const float unit = 1.f / static_cast<float>(side);
  for (std::size_t i = 0; i < std::size(kRanges); ++i) {
    for (std::size_t k = 0; k < packed[i].size(); ++k) {
      const char32_t character = kRanges[i].first + static_cast<char32_t>(k);
      // Characters the font lacks were packed as its missing-glyph shape; leaving them out makes
      // GlyphAtlas::glyph return nullptr for them. The space always stays.
      if (character != ' ' && stbtt_FindGlyphIndex(&face_->info, static_cast<int>(character)) == 0) continue;
      const stbtt_packedchar& p = packed[i][k];
      glyphs.emplace(character,
                     AtlasGlyph{{p.x0 * unit, p.y0 * unit, (p.x1 - p.x0) * unit, (p.y1 - p.y0) * unit},
                                {p.xoff, p.yoff, p.xoff2 - p.xoff, p.yoff2 - p.yoff}});
    }
  }
  return GlyphAtlas(std::move(texture), std::move(glyphs));
}

}  // namespace host::ui
