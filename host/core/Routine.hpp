#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace host {

class Scheduler;
struct RoutineState;

// A resumable routine: a C++20 coroutine that the world's scheduler resumes
// after a frame, after seconds of scaled game time, or at the end of a frame.
//
//   host::Routine Blink() {
//     for (;;) {
//       toggle();
//       co_await host::seconds(0.5f);
//     }
//   }
//   startRoutine(Blink());
//
// Awaiting another routine (`co_await Fade();`) runs it at once up to its first
// wait and resumes the caller when it has ended.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      release();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { release(); }

  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine from inside another one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle caller) noexcept;
  void await_resume() const;

 private:
  friend class Scheduler;

  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle() const { return handle_; }
  void release() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  Handle handle_;
};

enum class WaitKind { None, NextFrame, Seconds, EndOfFrame };

// What a routine waits for; made by nextFrame(), seconds() and endOfFrame().
struct Wait {
  WaitKind kind;
  float seconds = 0.f;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle waiting) const;
  void await_resume() const noexcept {}
};

// Resume on the next frame, after that frame's per-frame work.
inline Wait nextFrame() { return {WaitKind::NextFrame}; }
// Resume once `t` seconds of scaled game time have passed; t <= 0 resumes on
// the next frame. With a time scale of 0 the routine waits.
inline Wait seconds(float t) { return t > 0.f ? Wait{WaitKind::Seconds, t} : Wait{WaitKind::NextFrame}; }
// Resume at the end of the current frame, after the GUI pass.
inline Wait endOfFrame() { return {WaitKind::EndOfFrame}; }

// Handle of a started routine; reads as not running once it has ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool running() const;

 private:
  friend class Scheduler;

  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  const std::weak_ptr<RoutineState>& state() const { return state_; }

  std::weak_ptr<RoutineState> state_;
};

}  // namespace host
