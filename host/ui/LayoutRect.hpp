#pragma once

#include "host/core/Component.hpp"

namespace host::ui {

// The layout rectangle of a user-interface element: its size in canvas units,
// as the layout has resolved it.
class LayoutRect : public Component {
 public:
  float width() const { return width_; }
  float height() const { return height_; }
  void setSize(float width, float height) {
    width_ = width;
    height_ = height;
  }

 private:
  float width_ = 100.f;
  float height_ = 100.f;
};

}  // namespace host::ui
