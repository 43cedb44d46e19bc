#pragma once

#include "host/input/Cursor.hpp"

namespace host::packages {

// The touch-control input package's cursor queries: the current world's
// system cursor, shown or hidden, free, locked or confined.
class TouchCursor {
 public:
  static bool visible();
  static void setVisible(bool visible);
  static Cursor::LockMode lockState();
  static void setLockState(Cursor::LockMode mode);
};

}  // namespace host::packages
