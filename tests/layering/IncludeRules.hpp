#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace layering {

// One project include ("#include \"dir/file.hpp\"") that breaks a layering rule.
struct IncludeBreak {
  std::string file;      // from the project root, e.g. "host/platform/Content.cpp"
  int line = 0;          // 1-based
  std::string included;  // as written between the quotes
  std::string rule;      // the rule it breaks, in words
};

// The rule that `file` including `included` (both from the project root)
// breaks, or nothing when the include is allowed:
// - core/ includes only core/; host/ only core/ and host/;
// - a game module includes only core/, host/ and itself; frontend/ only core/
//   and host/; content/ neither frontend/ nor apps/;
// - a `X/detail/` header is included only inside X/, by the tests (which may
//   set up faults through a module's internals) and by the benchmarks, and never
//   by a public header of X (one outside a detail/ folder);
// - a room of host/ includes only rooms on lower floors (kHostFloors);
// - only the static facades of kCurrentWorldReaders include the current world.
std::optional<std::string> brokenRule(std::string_view file, std::string_view included);

// Every include in the project's sources under `root` that breaks a rule, in
// file order.
std::vector<IncludeBreak> includeBreaks(const std::filesystem::path& root);

// "file:line: #include \"included\": rule".
std::string describe(const IncludeBreak& broken);

// The rooms of host/, lowest floor first; rooms on one floor do not include
// each other.
inline const std::vector<std::vector<std::string_view>> kHostFloors = {
    {"platform"}, {"input"}, {"core"}, {"render", "audio", "animation"}, {"physics", "ui"}, {"packages"},
};

// The files that reach the current world (host/core/CurrentWorld.hpp): the
// static facades whose callers hold no world, and the world and its own test.
inline constexpr std::string_view kCurrentWorldHeader = "host/core/CurrentWorld.hpp";
inline const std::vector<std::string_view> kCurrentWorldReaders = {
    "host/core/World.cpp",          "host/packages/TouchCursor.cpp",
    "host/packages/TouchInput.cpp", "host/packages/TouchScreen.cpp",
    "behaviours/StFPS.cpp",         "save/Tallykeep2.cpp",
    "save/detail/WorkFile.cpp",     "tests/host/core/CurrentWorldTest.cpp",
};

}  // namespace layering
