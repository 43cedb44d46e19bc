#pragma once

#include <ostream>
#include <string_view>

#include "host/platform/Log.hpp"

namespace host {
class World;
}

namespace apps {

// The runner's timeline: every log line with the real time (the clock that
// input scripts and --seconds count) and the game time, and a line for each
// scene built and each scene left, so a run reads in the order a player saw
// it and lines up with its input script:
//
//   [real    0.000 | game    0.000] === scene "LVL 2" (build index 3) ===
//   [real    0.517 | game    0.517] info: Paused
//   [real    5.000 | game    4.500] warning: ...
//   [real    5.000 | game    4.500] === left scene "LVL 2": end of run ===
//
// A scene's own line comes before anything its objects log while it is built.
// The later lines of a message of several lines are indented under its first.
class TimelineLog : public host::LogSink {
 public:
  explicit TimelineLog(std::ostream& out) : out_(out) {}

  // Marks the scene loads of `world` from now on, and stamps every line with
  // its times until it is destroyed.
  void follow(host::World& world);
  // The last line of a run: the scene the run ended in and why it ended.
  void runEnded(const host::World& world, std::string_view why);

  void write(host::LogLevel level, std::string_view text) override;

  // Used by the scene watcher that follow() installs.
  void sceneBuilt(const host::World& world);
  void sceneLeft(const host::World& world, std::string_view why);
  void worldEnded() { followed_ = nullptr; }

 private:
  void line(const host::World* world, std::string_view text);

  std::ostream& out_;
  const host::World* followed_ = nullptr;
};

}  // namespace apps
