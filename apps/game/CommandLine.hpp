#pragma once

#include <ostream>

#include "apps/game/GameRunner.hpp"

namespace apps {

// What the runner's command line asks for.
struct CommandLine {
  enum class Action {
    Run,         // run `options`
    ListScenes,  // print the registered scenes
    Exit,        // help was printed, or the command line was refused: exit with `exitStatus`
  };
  Action action = Action::Run;
  RunOptions options;
  int exitStatus = 0;
};

// Exit status of every usage error.
inline constexpr int kUsageError = 2;

// Reads the runner's command line. Help goes to `out` (exit 0); a usage error
// gets one short line naming the option on `err` (exit 2). Lengths are
// checked here: numbers must be finite and greater than zero, and a run must
// last at least one frame and at most as many frames as the runner counts.
CommandLine parseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace apps
