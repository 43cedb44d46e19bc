#include <CLI/CLI.hpp>

#include "apps/game/GameRunner.hpp"
#include "content/Catalogue.hpp"

int main(int argc, char** argv) {
  apps::RunOptions options;
  options.scene = std::string(content::kDefaultScene);
  bool list = false;
  int frames = 0;
  std::string input, dataDir, cacheDir;

  CLI::App app{"Runs a scene of the game headless, printing the log with the game time."};
  app.add_option("scene", options.scene, "Scene to open")->capture_default_str();
  app.add_option("-s,--seconds", options.seconds, "Seconds of game time to run")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  app.add_option("-f,--frames", frames, "Number of frames to run (instead of --seconds)")
      ->check(CLI::PositiveNumber);
  app.add_option("-t,--frame-time", options.frameTime, "Seconds per frame")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("-i,--input", input,
                 "Input script: one event a line, \"TIME ACTION NAME [VALUE]\", e.g. \"1.5 key-tap Escape\"")
      ->check(CLI::ExistingFile);
  app.add_option("--data-dir", dataDir,
                 "Persistent data folder (default: $GAME_DATA_DIR or per-user data folder)");
  app.add_option("--cache-dir", cacheDir,
                 "Temporary cache folder (default: $GAME_CACHE_DIR or per-user cache)");
  app.add_flag("--window", options.display.window,
               "Show the game in a window and play it with keyboard and mouse (runs until closed unless "
               "--seconds or --frames is given)");
  std::string record;
  app.add_option("--record", record, "Write every Nth drawn frame as a PNG file into this folder");
  app.add_option("--record-every", options.display.recordEvery, "N for --record")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_flag("--list-scenes", list, "List the registered scenes and exit");
  CLI11_PARSE(app, argc, argv);

  if (list) {
    apps::listScenes();
    return 0;
  }
  if (frames > 0) options.frames = frames;
  if (!input.empty()) options.inputScript = input;
  if (!dataDir.empty()) options.dataDir = dataDir;
  if (!cacheDir.empty()) options.cacheDir = cacheDir;
  if (!record.empty()) options.display.record = record;
  options.untilClosed =
      options.display.window && app.count("--seconds") == 0 && app.count("--frames") == 0;
  return apps::runGame(options);
}
