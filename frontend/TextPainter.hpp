#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

#include "core/RgbaF.hpp"
#include "host/render/Rect.hpp"

struct _TTF_Font;

namespace frontend {

class Raster;

// Draws text in one TrueType font at any point size.
class TextPainter {
 public:
  // The font the front end uses when none is given.
  static std::filesystem::path defaultFont();

  // Throws std::runtime_error naming the file when the font cannot be opened.
  explicit TextPainter(const std::filesystem::path& font = defaultFont());
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // How horizontally text is placed in its rectangle.
  enum class Align { Left, Centre, Right };
  // Draws `text` in `rect` (vertically centred, clipped to the rectangle),
  // blending by `colour`'s alpha.
  void draw(Raster& raster, std::string_view text, const host::Rect& rect, int pointSize, const core::RgbaF& colour,
            Align align = Align::Left);

 private:
  struct FontClose {
    void operator()(_TTF_Font* font) const;
  };
  _TTF_Font* font(int pointSize);

  std::filesystem::path file_;
  std::map<int, std::unique_ptr<_TTF_Font, FontClose>> sizes_;
};

}  // namespace frontend
