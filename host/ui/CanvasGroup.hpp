#pragma once

#include "host/core/Component.hpp"

namespace host::ui {

// Groups the widgets below its object: their common alpha (0 transparent ..
// 1 opaque, clamped), and whether they take input.
class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void setAlpha(float alpha);

  bool interactable = true;
  bool blocksRaycasts = true;

 private:
  float alpha_ = 1.f;
};

}  // namespace host::ui
