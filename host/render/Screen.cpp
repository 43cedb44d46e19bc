/*
 * Applies lower bounds to the requested screen settings; large values pass through unchanged.
 */
#include "host/render/Screen.hpp"

#include <algorithm>

namespace host {

void Screen::setResolution(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

void Screen::setRefreshRate(int hertz) { refreshRate_ = std::max(hertz, 0); }

}  // namespace host
