#pragma once

#include <string>

#include "core/RgbaF.hpp"
#include "host/ui/Graphic.hpp"
#include "host/ui/TextLayout.hpp"

namespace host::ui {

// A text widget: the string it shows, laid out in its rectangle by its style
// (size in canvas units, alignment, wrapping, overflow, best fit), in its colour.
// The pointer passes through a text unless it is made a raycast target.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }

  int fontSize() const { return style.fontSize; }
  void setFontSize(int size) { style.fontSize = size; }

  core::RgbaF color = core::RgbaF::white();
  TextStyle style;

  void paint(UiPainter& painter, const Rect& rect) const override;

 private:
  std::string text_;
};

}  // namespace host::ui
