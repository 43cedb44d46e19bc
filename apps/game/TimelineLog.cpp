/*
 * Prints log messages and scene changes as lines stamped with the real and game time of the
 * followed world. follow() hooks a watcher service to that world; the watcher reports scenes as
 * they are built and left, and says when the world ends. Outside that span there is no clock to
 * read, so log messages are stamped 0.000.
 */
#include "apps/game/TimelineLog.hpp"

#include <cstdio>
#include <string>

#include "host/core/Service.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"

namespace apps {
namespace {

// Tells the timeline of each scene a world leaves and builds.
class SceneWatcher : public host::Service {
 public:
  explicit SceneWatcher(host::World& world) : Service(world) {}
  ~SceneWatcher() override {
    // Makes the timeline drop its pointer to the world, so a message logged later does not read
    // the clock of a destroyed world.
    if (timeline != nullptr) timeline->worldEnded();
  }

  TimelineLog* timeline = nullptr;

  void sceneUnloading() override {
    // With no active scene, as before the first load, there is nothing to leave and no line is
    // printed.
    if (timeline != nullptr && !world().activeSceneName().empty()) timeline->sceneLeft(world(), {});
  }
  void sceneLoading() override {
    if (timeline != nullptr) timeline->sceneBuilt(world());
  }
};

}  // namespace

void TimelineLog::follow(host::World& world) {
  world.service<SceneWatcher>().timeline = this;
  followed_ = &world;
}

void TimelineLog::line(const host::World* world, std::string_view text) {
  const double real = world != nullptr ? static_cast<double>(world->time().realtimeSinceStartup()) : 0.0;
  const double game = world != nullptr ? world->time().timeAsDouble() : 0.0;
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, "[real %8.3f | game %8.3f] ", real, game);
  out_ << stamp;
  // A message of several lines keeps its later lines under its first, clear of
  // the time column; a newline that ends it adds no empty line.
  if (text.ends_with('\n')) text.remove_suffix(1);
  // Measured from the stamp actually printed, since a time of 10000 s or more outgrows its eight
  // columns and widens the usual 32 characters.
  const std::string indent(std::char_traits<char>::length(stamp), ' ');
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    // On the last piece `end` is npos, and substr() cuts the oversized length down to what
    // remains.
    out_ << text.substr(start, end - start) << '\n';
    if (end == std::string_view::npos) break;
    out_ << indent;
    start = end + 1;
  }
}

void TimelineLog::write(host::LogLevel level, std::string_view text) {
  line(followed_, std::string(host::logLevelName(level)) + ": " + std::string(text));
}

void TimelineLog::sceneBuilt(const host::World& world) {
  line(&world, "=== scene \"" + world.activeSceneName() + "\" (build index " +
                   std::to_string(world.activeSceneIndex()) + ") ===");
}

void TimelineLog::sceneLeft(const host::World& world, std::string_view why) {
  std::string text = "=== left scene \"" + world.activeSceneName() + "\"";
  if (!why.empty()) text += ": " + std::string(why);
  line(&world, text + " ===");
}

void TimelineLog::runEnded(const host::World& world, std::string_view why) {
  // A run can end before any scene became active, so there may be no name to put in the closing
  // line.
  if (world.activeSceneName().empty()) {
    line(&world, "=== no scene was built: " + std::string(why) + " ===");
    return;
  }
  sceneLeft(world, why);
}

}  // namespace apps
