#pragma once

#include <functional>

namespace host {

// Process-wide game state (single instances, static flags, a subsystem's
// loaded settings) lives in plain variables with a StaticReset beside them:
// every new world puts each registered variable back to its value-initialised
// state (T{}), so one world never sees what an earlier one left behind.
//
// A static field that is part of a class's interface:
//
//   bool PauseMenu::GameIsPaused = false;
//   namespace { const host::StaticReset pauseReset(PauseMenu::GameIsPaused); }
//
// State private to one source file lives in a function, so it is ready on
// first use whatever the order of static initialisation:
//
//   State& state() {
//     static State state;
//     static const host::StaticReset reset(state);
//     return state;
//   }
class StaticReset {
 public:
  template <class... T>
  explicit StaticReset(T&... variables) {
    add([&variables...] { ((variables = T{}), ...); });
  }
  StaticReset(const StaticReset&) = delete;
  StaticReset& operator=(const StaticReset&) = delete;

 private:
  static void add(std::function<void()> reset);
};

// Runs every registered reset; the world does so when it is created.
void resetStaticState();

}  // namespace host
