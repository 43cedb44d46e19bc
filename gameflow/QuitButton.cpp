#include "gameflow/QuitButton.hpp"

#include "host/core/World.hpp"

namespace gameflow {

void QuitButton::QuitGame() { world().application().quit(); }

}  // namespace gameflow
