#pragma once

#include <coroutine>
#include <memory>
#include <vector>

#include "host/core/Routine.hpp"

namespace host {

class Component;
class Time;
class World;
struct RoutineState;

// Runs the routines of every component of one world.
class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  // Starts `routine` on `owner` and runs it at once up to its first wait.
  RoutineHandle start(Component& owner, Routine routine);
  void stop(const RoutineHandle& handle);
  void stopAll(const Component& owner);

  std::size_t activeCount() const;

 private:
  friend class World;
  friend struct Wait;

  // Frame stages, run by the world: routines waiting for a frame or for
  // seconds, then those waiting for the end of the frame.
  void resumeFrameWaits();
  void resumeEndOfFrame();
  // Called by an awaiting routine when it suspends.
  void suspend(RoutineState& state, const Wait& wait, std::coroutine_handle<> at);
  void resume(RoutineState& state);
  void finish(RoutineState& state);
  void compact();

  const Time& time_;
  std::vector<std::shared_ptr<RoutineState>> states_;
};

}  // namespace host
