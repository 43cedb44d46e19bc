#pragma once

#include <string>

#include "core/RgbaF.hpp"
#include "host/core/Component.hpp"

namespace host::ui {

// A text widget: the string it shows, its font size in points and its colour.
class Text : public Component {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }

  int fontSize() const { return fontSize_; }
  void setFontSize(int size) { fontSize_ = size; }

  core::RgbaF color = core::RgbaF::white();

 private:
  std::string text_;
  int fontSize_ = 14;
};

}  // namespace host::ui
