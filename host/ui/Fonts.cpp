/*
 * Creates the font on the first request; when opening throws, nothing is stored and the next
 * request tries again.
 */
#include "host/ui/Fonts.hpp"

#include "host/ui/Font.hpp"

namespace host::ui {

Fonts::Fonts(World& world) : Service(world) {}

Fonts::~Fonts() = default;

Font& Fonts::font() {
  if (!font_) font_ = std::make_unique<Font>(Font::defaultPath());
  return *font_;
}

}  // namespace host::ui
