/*
 * Forwards each call to the Screen service of whichever world is current at that moment, so
 * nothing is cached here.
 */
#include "host/packages/TouchScreen.hpp"

#include "host/core/CurrentWorld.hpp"
#include "host/core/World.hpp"
#include "host/render/Screen.hpp"

namespace host::packages {

int TouchScreen::width() { return currentWorld().service<Screen>().width(); }
int TouchScreen::height() { return currentWorld().service<Screen>().height(); }
bool TouchScreen::fullScreen() { return currentWorld().service<Screen>().fullScreen(); }

void TouchScreen::setResolution(int width, int height, bool fullScreen, int preferredRefreshRate) {
  // One lookup serves all three setters, so size, window mode and refresh rate reach the same
  // screen.
  Screen& screen = currentWorld().service<Screen>();
  screen.setResolution(width, height);
  screen.setFullScreen(fullScreen);
  screen.setRefreshRate(preferredRefreshRate);
}

}  // namespace host::packages
