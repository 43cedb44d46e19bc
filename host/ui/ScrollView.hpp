#pragma once

#include "host/core/Component.hpp"

namespace host::ui {

// A scrolling panel. The normalised vertical position is 1 at the top of the
// content and 0 at the bottom; values outside 0..1 are clamped.
class ScrollView : public Component {
 public:
  float verticalNormalizedPosition() const { return vertical_; }
  void setVerticalNormalizedPosition(float position);

  float horizontalNormalizedPosition() const { return horizontal_; }
  void setHorizontalNormalizedPosition(float position);

 private:
  float vertical_ = 1.f;
  float horizontal_ = 0.f;
};

}  // namespace host::ui
