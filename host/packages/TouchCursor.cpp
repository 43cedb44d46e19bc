/*
 * Forwards each static call to the cursor of the world that is current at that moment, so no
 * cursor state is kept here.
 */
#include "host/packages/TouchCursor.hpp"

#include "host/core/CurrentWorld.hpp"
#include "host/core/World.hpp"

namespace host::packages {

bool TouchCursor::visible() { return currentWorld().cursor().visible(); }
void TouchCursor::setVisible(bool visible) { currentWorld().cursor().setVisible(visible); }
Cursor::LockMode TouchCursor::lockState() { return currentWorld().cursor().lockState(); }
void TouchCursor::setLockState(Cursor::LockMode mode) { currentWorld().cursor().setLockState(mode); }

}  // namespace host::packages
