#pragma once

#include "host/core/Component.hpp"

namespace host::ui {

// Draws one widget; its alpha multiplies the widget's own colour.
class CanvasRenderer : public Component {
 public:
  float alpha() const { return alpha_; }
  void setAlpha(float alpha) { alpha_ = alpha; }

 private:
  float alpha_ = 1.f;
};

}  // namespace host::ui
