#pragma once

#include <coroutine>
#include <cstdint>

#include "host/core/Routine.hpp"

namespace host {

class Component;
class Scheduler;

// One started routine: its owner, its outermost coroutine and where it waits.
// Private to the scheduler and the routine machinery; game code holds a
// RoutineHandle instead.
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
  Scheduler* scheduler = nullptr;
};

}  // namespace host
