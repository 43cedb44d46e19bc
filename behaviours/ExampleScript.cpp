/*
 * Requests a fixed windowed resolution once, when the component starts.
 */
#include "behaviours/ExampleScript.hpp"

#include "host/packages/TouchScreen.hpp"

namespace behaviours {

void ExampleScript::start() { host::packages::TouchScreen::setResolution(800, 600, false); }

}  // namespace behaviours
