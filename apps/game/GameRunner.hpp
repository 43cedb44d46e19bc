#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "frontend/Frontend.hpp"

namespace apps {

struct RunOptions {
  std::string scene;
  float seconds = 5.f;
  std::optional<int> frames;  // overrides seconds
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
// recorded frames) and prints every log line to stdout, prefixed with the game
// time. Answers the process exit status.
int runGame(const RunOptions& options);

// Prints the registered scenes, one "index name" line each.
void listScenes();

}  // namespace apps
