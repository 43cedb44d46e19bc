#include "host/ui/ScrollView.hpp"

#include <algorithm>

namespace host::ui {

void ScrollView::setVerticalNormalizedPosition(float position) { vertical_ = std::clamp(position, 0.f, 1.f); }

void ScrollView::setHorizontalNormalizedPosition(float position) {
  horizontal_ = std::clamp(position, 0.f, 1.f);
}

}  // namespace host::ui
