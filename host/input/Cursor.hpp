#pragma once

#include "host/core/Service.hpp"

namespace host {

// The system mouse cursor: whether it is shown and whether it is held in the
// window. Reached as world.service<Cursor>(); a window front end applies it.
class Cursor : public Service {
 public:
  enum class LockMode {
    None,      // moves freely
    Locked,    // held at the centre of the window
    Confined,  // kept inside the window
  };

  explicit Cursor(World& world) : Service(world) {}

  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  LockMode lockState() const { return lockState_; }
  void setLockState(LockMode mode) { lockState_ = mode; }

 private:
  bool visible_ = true;
  LockMode lockState_ = LockMode::None;
};

}  // namespace host
