// The player's state is plain fields so far; this source keeps the header
// compiled on its own and is where the player's behaviour goes.
#include "host/packages/FirstPersonController.hpp"
