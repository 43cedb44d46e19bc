#include "host/ui/CanvasGroup.hpp"

#include <algorithm>

namespace host::ui {

void CanvasGroup::setAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.f, 1.f); }

}  // namespace host::ui
