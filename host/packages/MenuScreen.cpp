/*
 * Turns each enabling into an "Init" message to its object.
 */
#include "host/packages/MenuScreen.hpp"

#include "host/core/GameObject.hpp"

namespace host::packages {

void MenuScreen::onEnable() { gameObject().sendMessage("Init"); }

}  // namespace host::packages
