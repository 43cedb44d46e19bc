/*
 * Keeps the cursor hidden by setting it invisible on every update.
 */
#include "behaviours/MouseLock.hpp"

#include "host/core/World.hpp"
#include "host/input/Cursor.hpp"

namespace behaviours {

void MouseLock::update() { world().cursor().setVisible(false); }

}  // namespace behaviours
