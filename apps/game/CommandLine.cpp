/*
 * Turns the argument list into a CommandLine that asks for a run, a scene list or an exit. CLI11
 * fills local variables and the run options while validators refuse bad words during the parse.
 * What a single word cannot show, such as a frame time too small for a float or a length of less
 * than one frame, is checked afterwards. Usage errors of both kinds end in the same two-line
 * message and status.
 */
#include "apps/game/CommandLine.hpp"

#include <CLI/CLI.hpp>
#include <climits>
#include <cmath>
#include <sstream>
#include <string>

#include "apps/ProjectVersion.hpp"
#include "content/Catalogue.hpp"

namespace apps {
namespace {

constexpr double kDefaultSeconds = 5.0;

const char* const kFooter =
    "Times: --seconds and input script times count real time (frames x --frame-time), which\n"
    "pauses do not stop; the log shows real and game time on every line.\n"
    "Environment: GAME_DATA_DIR and GAME_CACHE_DIR set the folders when --data-dir and\n"
    "--cache-dir are not given; GAME_ADS_READY=1 makes the advertising stand-in report an\n"
    "interstitial ready.";

// A number in the short form a person reads ("0.0167", "1e+30").
std::string shortNumber(double value) {
  // Default stream formatting keeps six significant digits and switches to an exponent when that
  // is shorter, where std::to_string would print 1e-9 as "0.000000".
  std::ostringstream text;
  text << value;
  return text.str();
}

// Accepts finite numbers greater than zero: refuses nan, inf, 0 and negatives.
CLI::Validator positiveFinite() {
  // CLI11 takes an empty string from a validator as acceptance and any other text as the reason
  // for refusal.
  return CLI::Validator(
      [](std::string& word) -> std::string {
        double value = 0.0;
        std::istringstream in(word);
        in >> value;
        // The number must be the whole word: "5s" leaves "s" unread and is refused. fail() is
        // asked before skipping blanks, because that skip may itself set the fail bit when the
        // number already ended at the end of the word.
        const bool whole = !in.fail() && (in >> std::ws).eof();
        if (!whole || !std::isfinite(value) || value <= 0.0)
          return "must be a finite number greater than 0, not '" + word + "'";
        return {};
      },
      "NUMBER > 0");
}

// Accepts whole numbers from 1 up.
CLI::Validator positiveCount() {
  return CLI::Validator(
      [](std::string& word) -> std::string {
        long long value = 0;
        // "1.5" is read as 1 with ".5" left over, so it is refused rather than cut down to 1.
        std::istringstream in(word);
        in >> value;
        const bool whole = !in.fail() && (in >> std::ws).eof();
        // The value is read as long long so that a number such as 3000000000 can be compared with
        // INT_MAX before CLI11 converts the word to the int behind the option.
        if (!whole || value < 1 || value > INT_MAX)
          return "must be a whole number from 1 to " + std::to_string(INT_MAX) + ", not '" + word + "'";
        return {};
      },
      "COUNT >= 1");
}

// Accepts any word but the empty one, which names no folder.
CLI::Validator nonEmptyPath() {
  return CLI::Validator(
      [](std::string& word) -> std::string { return word.empty() ? "must name a folder, not be empty" : ""; },
      "DIR");
}

// The frames that `seconds` of real time last; an error text when that is no
// whole frame or more frames than the runner counts.
std::string framesFor(double seconds, double frameTime, int& frames) {
  // Rounding absorbs the error of a float frame time: 5 / (1.f / 60.f) is about 299.99998, which
  // truncation would turn into 299 frames instead of 300.
  const double count = std::round(seconds / frameTime);
  // At 1/60 s per frame, 0.01 s is 0.6 of a frame and rounds up to 1, while 0.008 s is 0.48 and
  // rounds to 0, so it is refused.
  if (count < 1.0)
    return "--seconds " + shortNumber(seconds) + " is shorter than one frame of " + shortNumber(frameTime) +
           " s";
  // Compared as a double before the cast below, since casting a value an int cannot hold is
  // undefined. An infinite quotient is caught here too.
  if (count > INT_MAX)
    return "--seconds " + shortNumber(seconds) + " at a frame time of " + shortNumber(frameTime) +
           " s is more than " + std::to_string(INT_MAX) + " frames";
  frames = static_cast<int>(count);
  return {};
}

CommandLine refused(std::ostream& err, const std::string& why) {
  err << "game: " << why << "\n"
      << "Run with --help for more information.\n";
  // The options stay at their defaults; with Action::Exit only the status matters.
  return {CommandLine::Action::Exit, {}, kUsageError};
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CommandLine line;
  RunOptions& options = line.options;
  // Set before the option is registered, because capture_default_str() records the value held at
  // that moment for the help text.
  options.scene = std::string(content::kDefaultScene);
  double seconds = kDefaultSeconds;
  // Parsed as a double and narrowed to the float in the options only after the parse, where the
  // result is checked again.
  double frameTime = options.frameTime;
  // Stays 0 unless --frames is given, as its validator refuses 0; the choice between frames and
  // seconds below relies on this.
  int frames = 0;
  bool list = false;
  std::string input, dataDir, cacheDir, record;

  CLI::App app{
      "Runs a scene of the game, headless unless asked for a window, printing the log as a timeline."};
  app.footer(kFooter);
  app.set_version_flag("--version", "game " + std::string(kProjectVersion), "Print the version and exit");
  app.add_option("scene", options.scene, "Scene to open (see --list-scenes)")->capture_default_str();
  CLI::Option* secondsOption =
      app.add_option("-s,--seconds", seconds, "Seconds of real time to run (default 5)")
          ->check(positiveFinite());
  CLI::Option* framesOption =
      app.add_option("-f,--frames", frames, "Number of frames to run (instead of --seconds)")
          ->check(positiveCount());
  // Giving both lengths is a parse error, so the code after the parse never has to rank one above
  // the other.
  framesOption->excludes(secondsOption);
  app.add_option("-t,--frame-time", frameTime, "Seconds per frame (default 1/60)")->check(positiveFinite());
  app.add_option(
         "-i,--input", input,
         "Input script: one event a line, \"TIME ACTION [ARGUMENTS]\", e.g. \"1.5 key-tap Escape\" or "
         "\"2 click Play\" (see host/input/InputScript.hpp)")
      ->check(CLI::ExistingFile);
  app.add_option("--data-dir", dataDir,
                 "Persistent data folder (default: $GAME_DATA_DIR or per-user data folder)");
  app.add_option("--cache-dir", cacheDir,
                 "Temporary cache folder (default: $GAME_CACHE_DIR or per-user cache)");
  app.add_flag("--window", options.display.window,
               "Show the game in a window and play it with keyboard and mouse (runs until closed unless "
               "--seconds or --frames is given)");
  CLI::Option* recordOption =
      app.add_option("--record", record, "Write every Nth drawn frame as a PNG file into this folder, or into a video file ending in .mp4 or .webm")
          ->check(nonEmptyPath());
  app.add_option("--record-every", options.display.recordEvery, "N for --record (default 10)")
      ->check(positiveCount())
      ->needs(recordOption);
  app.add_flag("--debug-draw", options.display.debugDraw,
               "Draw every collider (triggers too) as a wireframe over the scene, in a window or a recording");
  app.add_flag("--list-scenes", list, "List the registered scenes and exit");

  // The help and version requests derive from ParseError, so their handlers must come first;
  // otherwise they would be reported as usage errors with status 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return {CommandLine::Action::Exit, {}, app.exit(help, out, err)};
  } catch (const CLI::CallForAllHelp& help) {
    return {CommandLine::Action::Exit, {}, app.exit(help, out, err)};
  } catch (const CLI::CallForVersion& version) {
    return {CommandLine::Action::Exit, {}, app.exit(version, out, err)};
  } catch (const CLI::ParseError& error) {
    return refused(err, error.what());
  }

  // Comes before the checks of the run's length, so --list-scenes still lists when --seconds is
  // shorter than one frame.
  if (list) {
    line.action = CommandLine::Action::ListScenes;
    return line;
  }
  // A double that passed the validator can still fall outside float: 1e-50 becomes 0, which would
  // make the division in framesFor() meaningless.
  options.frameTime = static_cast<float>(frameTime);
  if (!std::isfinite(options.frameTime) || options.frameTime <= 0.f)
    return refused(err, "--frame-time: " + shortNumber(frameTime) + " is outside the range of a frame time");
  if (frames > 0) {
    // The narrowed frame time is used for the conversion below, so the count matches the step that
    // the run really takes.
    options.frames = frames;
  } else if (const std::string why = framesFor(seconds, options.frameTime, options.frames); !why.empty()) {
    return refused(err, why);
  }
  // An empty string stands for "not given" and leaves the optional unset, so --data-dir "" acts as
  // if the option were absent.
  if (!input.empty()) options.inputScript = input;
  if (!dataDir.empty()) options.dataDir = dataDir;
  if (!cacheDir.empty()) options.cacheDir = cacheDir;
  if (!record.empty()) options.display.record = record;
  // Asks whether the options were given rather than what they hold, because `seconds` has a
  // default and would look like a chosen length.
  options.untilClosed = options.display.window && secondsOption->count() == 0 && framesOption->count() == 0;
  return line;
}

}  // namespace apps
