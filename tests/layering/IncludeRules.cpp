/*
 * Checks quoted project includes against the layering rules and reports those that break one.
 * includeBreaks walks the listed source folders, sorts the files and hands each to collectBreaks,
 * which reads it line by line, takes out the quoted path with quotedInclude and asks brokenRule
 * for a verdict. brokenRule works on path strings alone, so it can be asked about files that do
 * not exist. It tries the folder, detail, current-world and room rules in that order, and the
 * first broken one supplies the text; an empty optional means allowed.
 */
#include "IncludeRules.hpp"

#include <algorithm>
#include <array>
#include <fstream>

namespace layering {

namespace {

namespace fs = std::filesystem;

// A folder listed here must also stand in kSourceFolders, because brokenRule lets an include of an
// unlisted top folder through before the module rule is asked.
constexpr std::array<std::string_view, 6> kGameModules = {"save",   "narration",   "gameflow",
                                                          "impact", "meshcombine", "behaviours"};
// Serves twice: as the folders to scan and as the first path parts that mark an include as the
// project's own.
constexpr std::array<std::string_view, 14> kSourceFolders = {
    "core",       "host",    "save",     "narration", "gameflow", "impact", "meshcombine",
    "behaviours", "content", "frontend", "apps",      "tests",    "bench",  "examples"};

bool isGameModule(std::string_view folder) {
  return std::find(kGameModules.begin(), kGameModules.end(), folder) != kGameModules.end();
}

// substr clamps to the length of text, so a text shorter than the prefix compares unequal instead
// of being read past its end.
bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The n-th '/'-separated part of a path (0 = the top folder); empty when missing.
std::string_view segment(std::string_view path, int n) {
  // For host/core/World.hpp and n = 1 the loop drops "host/" and "core" is returned.
  for (int i = 0; i < n; ++i) {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) return {};
    path.remove_prefix(slash + 1);
  }
  // The last part has no slash after it; min turns the npos from find into the remaining length.
  return path.substr(0, std::min(path.find('/'), path.size()));
}

bool isHeader(std::string_view file) { return file.ends_with(".hpp") || file.ends_with(".h"); }

// Gives an index into kHostFloors, 0 being the lowest; brokenRoomRule reports a room without a
// floor as a break of its own.
std::optional<std::size_t> floorOf(std::string_view room) {
  for (std::size_t floor = 0; floor < kHostFloors.size(); ++floor) {
    const auto& rooms = kHostFloors[floor];
    if (std::find(rooms.begin(), rooms.end(), room) != rooms.end()) return floor;
  }
  return std::nullopt;
}

std::optional<std::string> brokenFolderRule(std::string_view from, std::string_view to) {
  // Settling this case first lets the tests below refuse without having to exempt a folder's
  // includes of itself.
  if (from == to) return std::nullopt;
  if (from == "core") return "core/ includes only core/";
  if (from == "host" && to != "core") return "host/ includes only core/ and host/";
  if (isGameModule(from) && to != "core" && to != "host")
    return "a game module includes only core/, host/ and itself";
  if (from == "frontend" && to != "core" && to != "host") return "frontend/ includes only core/ and host/";
  if (from == "content" && (to == "frontend" || to == "apps"))
    return "content/ includes neither frontend/ nor apps/";
  // Reached, among others, by content/ including a game module and by apps/, tests/, bench/ and
  // examples/, which no test above limits.
  return std::nullopt;
}

std::optional<std::string> brokenDetailRule(std::string_view file, std::string_view included) {
  const std::size_t detail = included.find("/detail/");
  if (detail == std::string_view::npos) return std::nullopt;
  const std::string owner(included.substr(0, detail));
  // The added slash keeps the owner save from matching a folder whose name only begins with save.
  const bool inside = startsWith(file, owner + "/");
  // Must come before the permission below: a public header lies inside its owner too and would
  // otherwise pass.
  if (inside && isHeader(file) && file.find("/detail/") == std::string_view::npos)
    return "a public header of " + owner + "/ includes its detail/";
  if (inside || startsWith(file, "tests/") || startsWith(file, "bench/")) return std::nullopt;
  return "only " + owner + "/, the tests and the benchmarks include " + owner + "/detail/";
}

std::optional<std::string> brokenRoomRule(std::string_view file, std::string_view included) {
  if (segment(file, 0) != "host" || segment(included, 0) != "host") return std::nullopt;
  const std::string_view from = segment(file, 1);
  const std::string_view to = segment(included, 1);
  if (from == to) return std::nullopt;
  const std::optional<std::size_t> fromFloor = floorOf(from);
  const std::optional<std::size_t> toFloor = floorOf(to);
  if (!fromFloor) return "host/" + std::string(from) + " is not a room on the drawing of host/";
  if (!toFloor) return "host/" + std::string(to) + " is not a room on the drawing of host/";
  // Strictly lower: ui on floor 4 may include render on floor 3, but audio and render share floor
  // 3 and refuse each other.
  if (*toFloor < *fromFloor) return std::nullopt;
  return "host/" + std::string(from) + " includes host/" + std::string(to) +
         ", which is not on a lower floor";
}

std::optional<std::string> brokenCurrentWorldRule(std::string_view file, std::string_view included) {
  if (included != kCurrentWorldHeader) return std::nullopt;
  if (std::find(kCurrentWorldReaders.begin(), kCurrentWorldReaders.end(), file) != kCurrentWorldReaders.end())
    return std::nullopt;
  return "only the static facades it names reach the current world; pass the World& instead";
}

bool isSource(const fs::path& path) {
  const fs::path extension = path.extension();
  return extension == ".cpp" || extension == ".hpp" || extension == ".h";
}

// The text between the quotes of a `#include "..."` line, if it is one.
std::optional<std::string_view> quotedInclude(std::string_view line) {
  const auto skipBlanks = [&line] {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  };
  skipBlanks();
  if (!startsWith(line, "#")) return std::nullopt;
  line.remove_prefix(1);
  skipBlanks();
  if (!startsWith(line, "include")) return std::nullopt;
  line.remove_prefix(std::string_view("include").size());
  skipBlanks();
  if (!startsWith(line, "\"")) return std::nullopt;
  line.remove_prefix(1);
  const std::size_t end = line.find('"');
  if (end == std::string_view::npos) return std::nullopt;
  // The view points into the caller's line, so it has to be used or copied before the next getline
  // overwrites that string.
  return line.substr(0, end);
}

void collectBreaks(const fs::path& root, const fs::path& file, std::vector<IncludeBreak>& breaks) {
  // The rules compare root-relative paths with forward slashes, which generic_string gives on
  // every platform.
  const std::string relative = file.lexically_relative(root).generic_string();
  std::ifstream in(file);
  std::string line;
  // Counting in the loop header keeps the number right when continue skips a line.
  for (int number = 1; std::getline(in, line); ++number) {
    const std::optional<std::string_view> included = quotedInclude(line);
    if (!included) continue;
    if (std::optional<std::string> rule = brokenRule(relative, *included))
      breaks.push_back({relative, number, std::string(*included), std::move(*rule)});
  }
}

}  // namespace

std::optional<std::string> brokenRule(std::string_view file, std::string_view included) {
  const std::string_view to = segment(included, 0);
  const bool projectInclude =
      std::find(kSourceFolders.begin(), kSourceFolders.end(), to) != kSourceFolders.end() &&
      included.find('/') != std::string_view::npos;
  if (!projectInclude) return std::nullopt;  // a file beside the includer, or a library's header
  // The order decides the message when several rules are broken: core/Quat.cpp including
  // host/core/detail/RoutineState.hpp is reported under the folder rule, not the detail rule.
  if (auto rule = brokenFolderRule(segment(file, 0), to)) return rule;
  if (auto rule = brokenDetailRule(file, included)) return rule;
  // The room rule cannot replace this one: host/render lies above host/core, so it would let
  // host/render/Camera.cpp include the current world.
  if (auto rule = brokenCurrentWorldRule(file, included)) return rule;
  return brokenRoomRule(file, included);
}

std::vector<IncludeBreak> includeBreaks(const fs::path& root) {
  std::vector<fs::path> files;
  for (std::string_view folder : kSourceFolders) {
    const fs::path top = root / folder;
    // recursive_directory_iterator throws on a missing folder, so this check is what lets a
    // partial tree be scanned.
    if (!fs::is_directory(top)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top)) {
      if (entry.is_regular_file() && isSource(entry.path())) files.push_back(entry.path());
    }
  }
  // Directory iteration has no specified order; sorting makes the report the same from run to run.
  std::sort(files.begin(), files.end());
  std::vector<IncludeBreak> breaks;
  for (const fs::path& file : files) collectBreaks(root, file, breaks);
  return breaks;
}

std::string describe(const IncludeBreak& broken) {
  return broken.file + ":" + std::to_string(broken.line) + ": #include \"" + broken.included +
         "\": " + broken.rule;
}

}  // namespace layering
