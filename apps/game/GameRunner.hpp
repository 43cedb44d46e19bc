#pragma once

#include <filesystem>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>

#include "frontend/Frontend.hpp"

namespace apps {

struct RunOptions {
  std::string scene;
  // Frames to run, each of `frameTime` seconds of real time; the command
  // line's --seconds is turned into frames.
  int frames = 300;
  float frameTime = 1.f / 60.f;
  std::optional<std::filesystem::path> inputScript;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> cacheDir;
  // Drawing: a window to play in and/or recorded frames; headless without both.
  frontend::FrontendOptions display;
  // In a window with no length given, the game runs until the window is closed.
  bool untilClosed = false;
};

// Runs one registered scene (headless unless `display` asks for a window or
// recorded frames) and prints its timeline to `out` (see TimelineLog); a
// failure to start goes to `err`. Answers the process exit status: 0 after a
// run, 2 for an unknown scene or a malformed input script, 1 when the run fails.
int runGame(const RunOptions& options, std::ostream& out = std::cout, std::ostream& err = std::cerr);

// Prints the registered scenes, one "index name" line each.
void listScenes(std::ostream& out = std::cout);

}  // namespace apps
