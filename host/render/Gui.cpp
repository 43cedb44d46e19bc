/*
 * Records each GUI draw as one DrawCall, with labels and textures sharing one list in call order.
 */
#include "host/render/Gui.hpp"

namespace host {

void Gui::label(const Rect& rect, std::string text, const GuiStyle& style) {
  drawn_.push_back({rect, std::move(text), std::nullopt, style});
}

void Gui::drawTexture(const Rect& rect, const Texture& texture) { drawn_.push_back({rect, {}, texture, {}}); }

}  // namespace host
