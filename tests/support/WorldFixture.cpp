/*
 * Gives each test a world with private folders on disk and turns seconds or input scripts into
 * whole frames.
 */
#include "tests/support/WorldFixture.hpp"

#include <unistd.h>

#include <atomic>
#include <cmath>

#include "host/platform/Paths.hpp"

namespace testing_support {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  const auto base = std::filesystem::temp_directory_path();
  // create_directory returns false when the folder already exists, so a leftover with the same
  // process id and count is skipped and the next number tried.
  for (;;) {
    path_ = base / ("game-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    if (std::filesystem::create_directory(path_)) break;
  }
}

TempDir::~TempDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

WorldTest::WorldTest() {
  world.paths().persistentData = dataDir.path();
  world.paths().temporaryCache = cacheDir.path();
}

void WorldTest::step(int frames) { world.run(frames, frameTime); }

void WorldTest::stepWith(float time, int frames) { world.run(frames, time); }

void WorldTest::runFor(float seconds) {
  // Rounds to the nearest frame, so a quotient just under a whole number doesn't lose one.
  const int frames = static_cast<int>(std::lround(seconds / frameTime));
  world.run(frames, frameTime);
}

void WorldTest::play(std::string_view text, float seconds) { play(host::InputScript::parse(text), seconds); }

void WorldTest::play(host::InputScript script, float seconds) {
  for (double at = frameTime; at <= seconds; at += frameTime) {
    // Input is applied before the step, so the frame ending at `at` already sees it.
    script.apply(world.input(), at);
    step();
  }
}

}  // namespace testing_support
