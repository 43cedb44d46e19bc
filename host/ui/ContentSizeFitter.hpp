#pragma once

#include "host/core/Component.hpp"

namespace host::ui {

// Sizes its object's rectangle to what it holds, on the axes asked for: the
// preferred size of its layout group, or of its text. A list that grows
// (slot rows, value rows) grows with its entries. The canvas layout applies it
// every frame, children before parents.
class ContentSizeFitter : public Component {
 public:
  bool fitWidth = false;
  bool fitHeight = true;
};

}  // namespace host::ui
