#pragma once

namespace host::packages {

// The touch-control input package's screen facility: the current world's
// screen size and window mode.
class TouchScreen {
 public:
  static int width();
  static int height();
  static bool fullScreen();
  // A refresh rate of 0 keeps the display's default.
  static void setResolution(int width, int height, bool fullScreen, int preferredRefreshRate = 0);
};

}  // namespace host::packages
