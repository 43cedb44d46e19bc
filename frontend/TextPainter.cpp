/*
 * Renders a line of text through SDL_ttf and blends it pixel by pixel into a raster. A draw
 * fetches the font at the wanted size from a cache, opening it on first use, renders the line in
 * white, and then uses only the alpha of the result as coverage for the wanted colour.
 */
#include "frontend/TextPainter.hpp"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "frontend/Raster.hpp"

namespace frontend {
namespace {

constexpr int kSmallestPointSize = 6;
constexpr int kLargestPointSize = 160;

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

std::uint8_t channel(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255.f));
}

}  // namespace

std::filesystem::path TextPainter::defaultFont() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

TextPainter::TextPainter(const std::filesystem::path& font) : file_(font) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) throw std::runtime_error(std::string("text: ") + TTF_GetError());
  // Opening one size now makes a bad font path throw here instead of at the first draw.
  this->font(14);
}

// Closes the cached fonts but leaves SDL_ttf initialised, so fonts held by other painters stay
// valid.
TextPainter::~TextPainter() { sizes_.clear(); }

void TextPainter::FontClose::operator()(_TTF_Font* font) const { TTF_CloseFont(font); }

// The size is clamped before the lookup, so requests for 200 and 160 share one entry. The cache
// keeps ownership: callers must not close the pointer.
_TTF_Font* TextPainter::font(int pointSize) {
  const int size = std::clamp(pointSize, kSmallestPointSize, kLargestPointSize);
  auto found = sizes_.find(size);
  if (found != sizes_.end()) return found->second.get();
  TTF_Font* opened = TTF_OpenFont(file_.c_str(), size);
  if (opened == nullptr) throw std::runtime_error("cannot open the font " + file_.string() + ": " + TTF_GetError());
  return sizes_.emplace(size, std::unique_ptr<_TTF_Font, FontClose>(opened)).first->second.get();
}

void TextPainter::draw(Raster& raster, std::string_view text, const host::Rect& rect, int pointSize,
                       const core::RgbaF& colour, Align align) {
  if (text.empty()) return;
  const std::string line(text);
  const SDL_Color white{255, 255, 255, 255};
  std::unique_ptr<SDL_Surface, SurfaceFree> rendered(TTF_RenderUTF8_Blended(font(pointSize), line.c_str(), white));
  if (!rendered) return;
  std::unique_ptr<SDL_Surface, SurfaceFree> pixels(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!pixels) return;
  const float free = rect.width - static_cast<float>(pixels->w);
  // Text 60 wide in a rectangle of 100 leaves 40 free: centred it starts at 20, right-aligned at
  // 40. Text wider than the rectangle gives a negative offset, which is raised to 0 below, so its
  // start stays visible and its end is cut.
  const float offset = align == Align::Left ? 0.f : align == Align::Centre ? free / 2.f : free;
  const int left = static_cast<int>(std::lround(rect.x + std::max(0.f, offset)));
  const int top = static_cast<int>(std::lround(rect.y + (rect.height - static_cast<float>(pixels->h)) / 2.f));
  const int right = static_cast<int>(std::lround(rect.x + rect.width));
  const int bottom = static_cast<int>(std::lround(rect.y + rect.height));
  const core::Rgba32 ink{channel(colour.r), channel(colour.g), channel(colour.b), 255};
  const auto* bytes = static_cast<const std::uint8_t*>(pixels->pixels);
  for (int y = 0; y < pixels->h; ++y) {
    if (top + y < static_cast<int>(rect.y) || top + y >= bottom) continue;
    for (int x = 0; x < pixels->w && left + x < right; ++x) {
      // Rows are stepped by pitch, since a surface may pad them beyond four bytes a pixel; byte 3
      // of an RGBA32 pixel is its alpha.
      const std::uint8_t coverage = bytes[static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels->pitch) +
                                          static_cast<std::size_t>(x) * 4 + 3];
      if (coverage != 0) raster.blend(left + x, top + y, ink, colour.a * static_cast<float>(coverage) / 255.f);
    }
  }
}

}  // namespace frontend
