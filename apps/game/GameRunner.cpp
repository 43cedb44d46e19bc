#include "apps/game/GameRunner.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

#include "content/Catalogue.hpp"
#include "host/core/Scenes.hpp"
#include "host/core/Time.hpp"
#include "host/input/InputScript.hpp"
#include "host/platform/Application.hpp"
#include "host/platform/Log.hpp"
#include "host/platform/Paths.hpp"
#include "host/platform/Prefs.hpp"
#include "host/core/World.hpp"

namespace apps {
namespace {

// Log lines on stdout as "[   1.250] info: text", the game time first.
class GameTimeSink : public host::LogSink {
 public:
  void write(host::LogLevel level, std::string_view text) override {
    const float now = host::World::hasCurrent() ? host::world().time().time() : 0.f;
    std::printf("[%8.3f] %s: %.*s\n", static_cast<double>(now),
                std::string(host::logLevelName(level)).c_str(), static_cast<int>(text.size()), text.data());
  }
};

// In a window the frames follow the clock, so the game plays at its speed.
class FramePacer {
 public:
  FramePacer(bool realTime, float frameTime)
      : realTime_(realTime),
        frame_(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<float>(frameTime))),
        next_(std::chrono::steady_clock::now() + frame_) {}

  void wait() {
    if (!realTime_) return;
    std::this_thread::sleep_until(next_);
    next_ = std::max(next_ + frame_, std::chrono::steady_clock::now());
  }

 private:
  bool realTime_;
  std::chrono::steady_clock::duration frame_;
  std::chrono::steady_clock::time_point next_;
};

void applyFolders(host::World& world, const RunOptions& options) {
  if (options.dataDir) world.paths().persistentData = *options.dataDir;
  if (options.cacheDir) world.paths().temporaryCache = *options.cacheDir;
  std::filesystem::create_directories(world.paths().persistentData);
  std::filesystem::create_directories(world.paths().temporaryCache);
  world.setPrefs(std::make_unique<host::SqlitePrefsStore>(world.paths().persistentData / "prefs.sqlite"));
}

}  // namespace

int runGame(const RunOptions& options) {
  GameTimeSink sink;
  host::ScopedLogSink scope(sink);
  try {
    std::optional<host::InputScript> script;
    if (options.inputScript) script = host::InputScript::load(*options.inputScript);

    host::World world;
    applyFolders(world, options);
    content::registerAll(world);
    if (!world.scenes().indexOf(options.scene)) {
      std::cerr << "game: no scene named \"" << options.scene << "\" (see --list-scenes)\n";
      return 2;
    }
    std::optional<frontend::Frontend> display;
    if (options.display.window || options.display.record) display.emplace(world, options.display);
    world.loadScene(options.scene);

    const int frames =
        options.frames ? *options.frames : static_cast<int>(options.seconds / options.frameTime + 0.5f);
    FramePacer pacer(options.display.window, options.frameTime);
    for (int frame = 0; (options.untilClosed || frame < frames) && !world.application().quitRequested(); ++frame) {
      if (display && !display->beforeFrame()) break;
      // Script times count real time, so a script can still act while the
      // game is paused (time scale 0); the time is that of the frame about to run.
      if (script) script->apply(world.input(), static_cast<double>(frame + 1) * options.frameTime);
      world.step(options.frameTime);
      if (display) display->afterFrame();
      pacer.wait();
    }
    world.prefs().save();
    return 0;
  } catch (const frontend::NoDisplayError& error) {
    std::cerr << "game: " << error.what() << "\n";
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "game: " << error.what() << "\n";
    return 1;
  }
}

void listScenes() {
  host::CapturingLogSink quiet;
  host::ScopedLogSink scope(quiet);
  host::World world;
  content::registerAll(world);
  for (int i = 0; i < world.scenes().count(); ++i) std::cout << i << " " << world.scenes().nameOf(i) << "\n";
}

}  // namespace apps
