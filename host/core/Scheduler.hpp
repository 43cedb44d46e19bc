#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/core/Routine.hpp"

namespace host {

class Component;
class Time;

// One started routine: its owner, its outermost coroutine and where it waits.
struct RoutineState {
  Component* owner = nullptr;
  Routine root;
  std::coroutine_handle<> resumePoint;
  WaitKind wait = WaitKind::None;
  double until = 0.0;           // game time a Seconds wait ends at
  std::uint64_t waitFrame = 0;  // frame in which the wait began
  bool running = false;
  bool stopped = false;
  bool done = false;
  class Scheduler* scheduler = nullptr;
};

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

  // Frame stages: routines waiting for a frame or for seconds, then those
  // waiting for the end of the frame.
  void resumeFrameWaits();
  void resumeEndOfFrame();

  // Called by an awaiting routine when it suspends.
  void suspend(RoutineState& state, const Wait& wait, std::coroutine_handle<> at);

  std::size_t activeCount() const;

 private:
  void resume(RoutineState& state);
  void finish(RoutineState& state);
  void compact();

  const Time& time_;
  std::vector<std::shared_ptr<RoutineState>> states_;
};

}  // namespace host
