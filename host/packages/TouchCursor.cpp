#include "host/packages/TouchCursor.hpp"

#include "host/core/World.hpp"

namespace host::packages {

bool TouchCursor::visible() { return world().service<Cursor>().visible(); }
void TouchCursor::setVisible(bool visible) { world().service<Cursor>().setVisible(visible); }
Cursor::LockMode TouchCursor::lockState() { return world().service<Cursor>().lockState(); }
void TouchCursor::setLockState(Cursor::LockMode mode) { world().service<Cursor>().setLockState(mode); }

}  // namespace host::packages
