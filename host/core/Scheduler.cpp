/*
 * Drives routines from one wait to the next. start() runs a routine to its first wait, where
 * suspend() records the condition; the frame stages later resume those that are due, and finish()
 * ends the ones that completed or were stopped. Since a running routine may start or stop others,
 * ended states stay listed until compact() runs after a stage's loop.
 */
#include "host/core/Scheduler.hpp"

#include <algorithm>

#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/core/detail/RoutineState.hpp"
#include "host/platform/Log.hpp"

namespace host {

Scheduler::~Scheduler() {
  // Destroy coroutine frames before the states that point into them go away.
  for (auto& state : states_) state->root = Routine();
}

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
  if (!routine.valid()) return {};
  if (owner.retired()) {
    Log::warning("Routine not started on " + owner.name() + ": the component is being destroyed");
    return {};
  }
  if (!owner.gameObject().activeInHierarchy()) {
    Log::warning("Routine not started on " + owner.name() + ": the object is inactive");
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  state->owner = &owner;
  state->scheduler = this;
  state->resumePoint = routine.handle();
  // Set before the first resume, because Wait::await_suspend() finds the scheduler through it.
  routine.handle().promise().state = state.get();
  state->root = std::move(routine);
  ++owner.routineCount_;
  // Listed before it runs, so a stopAll() from inside the routine reaches it.
  states_.push_back(state);
  RoutineHandle handle(state);
  resume(*state);
  return handle;
}

void Scheduler::suspend(RoutineState& state, const Wait& wait, std::coroutine_handle<> at) {
  state.resumePoint = at;
  state.wait = wait.kind;
  state.waitFrame = time_.frameCount();
  // A wait of 0.5 begun at time 10 is due at 10.5; only Seconds waits read this.
  state.until = time_.timeAsDouble() + wait.seconds;
}

void Scheduler::resume(RoutineState& state) {
  state.wait = WaitKind::None;
  state.running = true;
  state.resumePoint.resume();
  state.running = false;
  // A stop during the run only sets the flag, since a coroutine frame must not be destroyed while
  // it executes; the cleanup happens here.
  if (state.done || state.stopped) finish(state);
}

void Scheduler::finish(RoutineState& state) {
  if (state.root.valid() && state.root.handle().promise().error && !state.stopped) {
    try {
      std::rethrow_exception(state.root.handle().promise().error);
    } catch (const std::exception& error) {
      state.owner->world().reportException(HostKey(), *state.owner, "routine", error.what());
    } catch (...) {
      state.owner->world().reportException(HostKey(), *state.owner, "routine", "unknown exception");
    }
  }
  if (state.root.valid()) --state.owner->routineCount_;
  // Set before the frame is destroyed, so a stop() from a destructor in it returns early.
  state.done = true;
  state.wait = WaitKind::None;
  state.root = Routine();
}

void Scheduler::stop(const RoutineHandle& handle) {
  auto state = handle.state().lock();
  if (!state || state->done) return;
  state->stopped = true;
  if (!state->running) finish(*state);
}

void Scheduler::stopAll(const Component& owner) {
  if (owner.routineCount_ == 0) return;
  for (auto& state : states_) {
    if (state->owner != &owner || state->done) continue;
    state->stopped = true;
    if (!state->running) finish(*state);
  }
}

void Scheduler::resumeFrameWaits() {
  const std::uint64_t frame = time_.frameCount();
  // Routines started by a resumed one land past this count and are left for a later frame.
  // Indexing also survives the list growing.
  const std::size_t count = states_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineState& state = *states_[i];
    // A wait begun in frame 7 is first considered in frame 8.
    if (state.done || state.waitFrame >= frame) continue;
    const bool due =
        state.wait == WaitKind::NextFrame || (state.wait == WaitKind::Seconds && time_.reached(state.until));
    if (due) resume(state);
  }
  compact();
}

void Scheduler::resumeEndOfFrame() {
  // Routines that wait for the end of the frame again while resumed here wait
  // for the next frame's end.
  std::vector<std::shared_ptr<RoutineState>> waiting;
  for (auto& state : states_) {
    if (!state->done && state->wait == WaitKind::EndOfFrame) waiting.push_back(state);
  }
  for (auto& state : waiting) {
    // Checked again, as a routine resumed earlier in this loop may have stopped this one.
    if (!state->done && state->wait == WaitKind::EndOfFrame) resume(*state);
  }
  compact();
}

std::size_t Scheduler::activeCount() const {
  return static_cast<std::size_t>(
      std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->done; }));
}

void Scheduler::compact() {
  std::erase_if(states_, [](const auto& state) { return state->done && !state->running; });
}

}  // namespace host
