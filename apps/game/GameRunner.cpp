#include "apps/game/GameRunner.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>

#include "apps/game/TimelineLog.hpp"
#include "content/Catalogue.hpp"
#include "host/core/Scenes.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/input/InputScript.hpp"
#include "host/platform/Application.hpp"
#include "host/platform/Log.hpp"
#include "host/platform/Paths.hpp"
#include "host/platform/Prefs.hpp"

namespace apps {
namespace {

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

// Why a run's frame loop stopped.
std::string_view endOfRun(host::World& world, bool windowClosed) {
  if (windowClosed) return "the window was closed";
  if (world.application().quitRequested()) return "the game quit";
  return "end of run";
}

}  // namespace

int runGame(const RunOptions& options, std::ostream& out, std::ostream& err) {
  TimelineLog timeline(out);
  host::ScopedLogSink scope(timeline);
  try {
    std::optional<host::InputScript> script;
    if (options.inputScript) script = host::InputScript::load(*options.inputScript);

    host::World world;
    content::registerAll(world);
    // A refused run leaves the file system as it was: the folders come after the checks.
    if (!world.scenes().indexOf(options.scene)) {
      err << "game: no scene named \"" << options.scene << "\" (see --list-scenes)\n";
      return 2;
    }
    applyFolders(world, options);
    // Drawing every frame is asked for by a window or a recording; otherwise
    // only the frames the game captures are drawn (GL starts at the first).
    frontend::FrontendOptions drawing = options.display;
    drawing.everyFrame = options.display.window || options.display.record.has_value();
    drawing.frameTime = options.frameTime;
    frontend::Frontend display(world, drawing);
    timeline.follow(world);
    world.loadScene(options.scene);

    FramePacer pacer(options.display.window, options.frameTime);
    bool windowClosed = false;
    for (int frame = 0;
         (options.untilClosed || frame < options.frames) && !world.application().quitRequested(); ++frame) {
      if (!display.beforeFrame()) {
        windowClosed = true;
        break;
      }
      // Script times count real time, so a script can still act while the
      // game is paused (time scale 0); the time is that of the frame about to run.
      if (script) script->apply(world.input(), static_cast<double>(frame + 1) * options.frameTime);
      world.step(options.frameTime);
      display.afterFrame();
      pacer.wait();
    }
    display.finishRecording();
    timeline.runEnded(world, endOfRun(world, windowClosed));
    world.prefs().save();
    return 0;
  } catch (const host::InputScriptError& error) {
    err << "game: " << error.what() << "\n";
    return 2;
  } catch (const frontend::NoDisplayError& error) {
    err << "game: " << error.what() << "\n";
    return 2;
  } catch (const std::filesystem::filesystem_error& error) {
    // The data, cache or record folder: say which path, not which library call.
    err << "game: cannot use the folder \"" << error.path1().string() << "\": " << error.code().message() << "\n";
    return 1;
  } catch (const std::exception& error) {
    err << "game: " << error.what() << "\n";
    return 1;
  }
}

void listScenes(std::ostream& out) {
  host::CapturingLogSink quiet;
  host::ScopedLogSink scope(quiet);
  host::World world;
  content::registerAll(world);
  for (int i = 0; i < world.scenes().count(); ++i) out << i << " " << world.scenes().nameOf(i) << "\n";
}

}  // namespace apps
