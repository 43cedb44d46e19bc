#pragma once

#include "host/core/Service.hpp"

namespace host {

// The screen's size in pixels, its window mode and refresh rate; tests and
// the input package set them.
// Reached as world.service<Screen>().
class Screen : public Service {
 public:
  static constexpr int defaultWidth = 1920;
  static constexpr int defaultHeight = 1080;

  explicit Screen(World& world) : Service(world) {}

  int width() const { return width_; }
  int height() const { return height_; }
  // Sizes below one pixel are raised to one.
  void setResolution(int width, int height);

  // Full screen, or windowed.
  bool fullScreen() const { return fullScreen_; }
  void setFullScreen(bool fullScreen) { fullScreen_ = fullScreen; }
  // Frames per second of the display; 0 is its default rate (negative rates read as 0).
  int refreshRate() const { return refreshRate_; }
  void setRefreshRate(int hertz);

 private:
  int width_ = defaultWidth;
  int height_ = defaultHeight;
  bool fullScreen_ = true;
  int refreshRate_ = 0;
};

}  // namespace host
