#pragma once

#include "host/core/Component.hpp"

namespace host {
class GameObject;
}

namespace host::ui {

// Groups the widgets below its object: their common alpha (0 transparent ..
// 1 opaque, clamped), and whether they take input. A disabled group has no say.
class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void setAlpha(float alpha);

  // False: the widgets below take no action (clicks, submits, typing, moves).
  bool interactable = true;
  // False: pointer clicks pass through the widgets below as if they were not there.
  bool blocksRaycasts = true;

  // No enabled group on `object` or its ancestors turns interaction off.
  static bool allowInteraction(const GameObject& object);
  // No enabled group on `object` or its ancestors lets pointer clicks through.
  static bool allowRaycastHits(const GameObject& object);

 private:
  float alpha_ = 1.f;
};

}  // namespace host::ui
