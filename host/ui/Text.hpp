#pragma once

#include <string>

#include "host/core/Component.hpp"

namespace host::ui {

// A text widget: the string it shows and its font size in points.
class Text : public Component {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }

  int fontSize() const { return fontSize_; }
  void setFontSize(int size) { fontSize_ = size; }

 private:
  std::string text_;
  int fontSize_ = 14;
};

}  // namespace host::ui
