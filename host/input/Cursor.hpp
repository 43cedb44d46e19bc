#pragma once

namespace host {

// The system mouse cursor: whether it is shown and whether it is held in the
// window. Reached as world.cursor(); a window front end applies it.
class Cursor {
 public:
  enum class LockMode {
    None,      // moves freely
    Locked,    // held at the centre of the window
    Confined,  // kept inside the window
  };

  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  LockMode lockState() const { return lockState_; }
  void setLockState(LockMode mode) { lockState_ = mode; }

 private:
  bool visible_ = true;
  LockMode lockState_ = LockMode::None;
};

}  // namespace host
