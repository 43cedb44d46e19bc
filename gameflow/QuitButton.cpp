/*
 * Passes the button's quit call on to its world's application.
 */
#include "gameflow/QuitButton.hpp"

#include "host/core/World.hpp"
#include "host/platform/Application.hpp"

namespace gameflow {

void QuitButton::QuitGame() { world().application().quit(); }

}  // namespace gameflow
