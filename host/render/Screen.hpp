#pragma once

#include "host/core/Service.hpp"

namespace host {

// The screen's size in pixels; tests and the input package set it.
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

 private:
  int width_ = defaultWidth;
  int height_ = defaultHeight;
};

}  // namespace host
