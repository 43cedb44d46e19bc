#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/input/InputScript.hpp"
#include "host/platform/Log.hpp"
#include "host/core/World.hpp"

namespace testing_support {

// A folder of its own under the system's temporary folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A fresh world per test, whose persistent data and cache folders are private
// temporary folders, with the log captured, stepped at a chosen frame time.
class WorldTest : public ::testing::Test {
 protected:
  WorldTest();

  // Steps `frames` frames of `frameTime` seconds (the fixture's default otherwise).
  void step(int frames = 1);
  void stepWith(float frameTime, int frames = 1);
  // Steps whole frames until `seconds` of frame time have passed.
  void runFor(float seconds);
  // Feeds the input script `text` frame by frame for `seconds`, its times
  // counted from now, as the runner drives a scene; or a script already read.
  void play(std::string_view text, float seconds = 1.f);
  void play(host::InputScript script, float seconds = 1.f);

  std::vector<std::string> logTexts() const { return log.texts(); }
  bool logged(std::string_view text) const { return log.contains(text); }

  float frameTime = 0.02f;
  TempDir dataDir;
  TempDir cacheDir;
  host::CapturingLogSink log;
  host::ScopedLogSink logScope{log};
  host::World world;
};

}  // namespace testing_support
