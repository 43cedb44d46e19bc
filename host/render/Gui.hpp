#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/render/GuiStyle.hpp"
#include "host/render/Rect.hpp"
#include "host/core/Service.hpp"
#include "host/render/Texture.hpp"

namespace host {

// The immediate-mode GUI of the onGUI passes. Nothing is rendered: every
// label and texture drawn is recorded, and the record starts over with each
// frame. Reached as world.service<Gui>().
class Gui : public Service {
 public:
  struct DrawCall {
    Rect rect;
    std::string text;                // labels
    std::optional<Texture> texture;  // textures: a copy; its uploaded pixels are what was drawn
    GuiStyle style;                  // labels
  };

  explicit Gui(World& world) : Service(world) {}

  void label(const Rect& rect, std::string text, const GuiStyle& style = {});
  // Stretches the texture's uploaded pixels over the rectangle.
  void drawTexture(const Rect& rect, const Texture& texture);

  // What this frame's GUI passes drew, in order.
  const std::vector<DrawCall>& drawn() const { return drawn_; }

  void frameStart() override { drawn_.clear(); }

 private:
  std::vector<DrawCall> drawn_;
};

}  // namespace host
