/*
 * Passes control along a chain of awaiting routines: a co_await jumps into the inner routine, its
 * end jumps back to the caller, and a Wait parks the innermost one with the scheduler.
 */
#include "host/core/Routine.hpp"

#include <stdexcept>

#include "host/core/Scheduler.hpp"
#include "host/core/detail/RoutineState.hpp"

namespace host {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  promise_type& promise = finished.promise();
  if (promise.continuation) return promise.continuation;
  // Without a continuation this is the outermost routine, so its end marks the whole chain done
  // for Scheduler::resume().
  if (promise.state != nullptr) promise.state->done = true;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
  promise_type& inner = handle_.promise();
  inner.state = caller.promise().state;
  inner.continuation = caller;
  return handle_;
}

void Routine::await_resume() const {
  // An inner routine's exception surfaces at the caller's co_await.
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void Wait::await_suspend(Routine::Handle waiting) const {
  RoutineState* state = waiting.promise().state;
  if (state == nullptr) throw std::logic_error("a routine waited without having been started");
  state->scheduler->suspend(*state, *this, waiting);
}

bool RoutineHandle::running() const {
  auto state = state_.lock();
  return state && !state->done && !state->stopped;
}

}  // namespace host
