#pragma once

#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"

namespace tlk2 {

// Guards that put the state an operation changes back the way the operation
// promises, whichever way it ends (normally or by an exception).

// Holds the game's time scale at 0 while alive; sets it to 1 when it goes.
class FrozenTime {
 public:
  explicit FrozenTime(host::Time& time) : time_(time) { time_.setTimeScale(0.f); }
  ~FrozenTime() { time_.setTimeScale(1.f); }
  FrozenTime(const FrozenTime&) = delete;
  FrozenTime& operator=(const FrozenTime&) = delete;

 private:
  host::Time& time_;
};

// Raises a flag (the manager's `saving`) while alive; lowers it when it goes.
class RaisedFlag {
 public:
  explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~RaisedFlag() { flag_ = false; }
  RaisedFlag(const RaisedFlag&) = delete;
  RaisedFlag& operator=(const RaisedFlag&) = delete;

 private:
  bool& flag_;
};

// Destroys an object when it goes, unless kept: a scene loader that will not
// get its work would otherwise act on some later, unrelated scene load.
class DestroyedUnlessKept {
 public:
  DestroyedUnlessKept(host::World& world, host::GameObject& object) : world_(world), object_(&object) {}
  ~DestroyedUnlessKept() {
    if (object_) world_.destroy(*object_);
  }
  DestroyedUnlessKept(const DestroyedUnlessKept&) = delete;
  DestroyedUnlessKept& operator=(const DestroyedUnlessKept&) = delete;

  void keep() { object_.reset(); }

 private:
  host::World& world_;
  host::Ref<host::GameObject> object_;
};

}  // namespace tlk2
