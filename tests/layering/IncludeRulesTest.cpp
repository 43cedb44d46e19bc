/*
 * Tests the layering rules at three levels: the project's real source tree, a table of single
 * includes and a small tree written to the temporary directory. The table passes path strings
 * straight to brokenRule, so its files need not exist, and it checks only whether an include is
 * allowed, not which rule refused it. The small tree covers what the table cannot reach: choosing
 * folders, reading directives, counting lines and wording the report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "IncludeRules.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using layering::brokenRule;

// The project's own sources keep every rule; a failure lists each include
// that breaks one, with its file and line.
TEST(IncludeRules, TheSourceTreeKeepsThem) {
  // Collecting the breaks into one string gives a single failure with the whole list, and an empty
  // string doubles as the pass condition.
  std::string listed;
  for (const layering::IncludeBreak& broken : layering::includeBreaks(PROJECT_SOURCE_ROOT))
    listed += "\n  " + layering::describe(broken);
  EXPECT_TRUE(listed.empty()) << "includes that break the layering rules:" << listed;
}

// Views are enough here because kCases fills them from string literals, which live as long as the
// program; they also let the table be constexpr.
struct IncludeCase {
  std::string_view name;
  std::string_view file;
  std::string_view included;
  // True expects brokenRule to return nothing, false expects some rule, whichever it is.
  bool allowed;
};

// GoogleTest finds this overload through the argument's namespace and prints the name where it
// would otherwise dump the struct's bytes.
void PrintTo(const IncludeCase& c, std::ostream* os) { *os << c.name; }

// A refused row may pass several rules before one stops it. HostDetailFromAnotherRoom satisfies
// the folder rule as host to host, then fails the detail rule because host/ui/Button.cpp does not
// lie under host/core/. UnknownRoom gets as far as the room rule and fails there, since network is
// on no floor. The last two rows are allowed before any rule is asked, as their includes contain
// no slash.
constexpr IncludeCase kCases[] = {
    {"CoreIncludesCore", "core/Quat.cpp", "core/Vec3.hpp", true},
    {"CoreIncludesHost", "core/Quat.cpp", "host/core/World.hpp", false},
    {"HostIncludesCore", "host/core/World.cpp", "core/Vec3.hpp", true},
    {"HostIncludesAModule", "host/ui/Text.hpp", "save/TLK2.hpp", false},
    {"HostIncludesContent", "host/core/Scenes.cpp", "content/Catalogue.hpp", false},
    {"HostIncludesFrontend", "host/render/Rendering.cpp", "frontend/Frontend.hpp", false},
    {"ModuleIncludesHostAndCore", "narration/NarrationManager.cpp", "host/audio/AudioSource.hpp", true},
    {"ModuleIncludesItself", "narration/NarrationManager.cpp", "narration/Narration.hpp", true},
    {"ModuleIncludesAnotherModule", "gameflow/SceneChange.cpp", "save/TLK2.hpp", false},
    {"ModuleDemoIncludesAnotherModule", "save/demo/Thing.cpp", "narration/Narration.hpp", false},
    {"ModuleIncludesContent", "impact/HealthBar.cpp", "content/Catalogue.hpp", false},
    {"FrontendIncludesAModule", "frontend/Window.cpp", "save/TLK2.hpp", false},
    {"ContentIncludesModules", "content/ShootingRangeScene.cpp", "impact/HealthBar.hpp", true},
    {"ContentIncludesFrontend", "content/Catalogue.cpp", "frontend/Frontend.hpp", false},
    {"AppIncludesFrontend", "apps/game/GameRunner.cpp", "frontend/Frontend.hpp", true},
    {"SourceIncludesItsDetail", "impact/BloodySoundSFX.cpp", "impact/detail/NoRepeatChoice.hpp", true},
    {"DetailHeaderIncludesDetail", "save/detail/SlotDocument.hpp", "save/detail/ValueCodec.hpp", true},
    {"PublicHeaderIncludesItsDetail", "save/TLK2_Manager.hpp", "save/detail/CustomValues.hpp", false},
    {"DemoHeaderIncludesItsDetail", "save/demo/Thing.hpp", "save/detail/SlotCipher.hpp", false},
    {"ContentIncludesADetail", "content/ShootingRangeScene.cpp", "impact/detail/NoRepeatChoice.hpp", false},
    {"AppIncludesADetail", "apps/tlk2/SlotTool.cpp", "save/detail/SlotCipher.hpp", false},
    {"ModuleTestsIncludeTheirDetail", "tests/save/CipherTest.cpp", "save/detail/SlotCipher.hpp", true},
    {"SceneTestsIncludeADetail", "tests/content/MenuTest.cpp", "save/detail/SlotCipher.hpp", true},
    {"FuzzTargetIncludesADetail", "tests/fuzz/SlotReaderFuzz.cpp", "save/detail/FileText.hpp", true},
    {"BenchmarkIncludesADetail", "bench/SaveBench.cpp", "save/detail/FileText.hpp", true},
    {"HostDetailInsideItsRoom", "host/core/Scheduler.cpp", "host/core/detail/RoutineState.hpp", true},
    {"HostDetailFromAnotherRoom", "host/ui/Button.cpp", "host/core/detail/RoutineState.hpp", false},
    {"RoomIncludesALowerFloor", "host/ui/Button.cpp", "host/render/Texture.hpp", true},
    {"RoomIncludesTheLowestFloor", "host/core/World.cpp", "host/platform/Paths.hpp", true},
    {"RoomIncludesAHigherFloor", "host/platform/Content.cpp", "host/core/World.hpp", false},
    {"InputIncludesCore", "host/input/Cursor.hpp", "host/core/Service.hpp", false},
    {"RoomIncludesItsOwnFloor", "host/audio/Audio.cpp", "host/render/Camera.hpp", false},
    {"UnknownRoom", "host/network/Socket.cpp", "host/core/World.hpp", false},
    {"StaticFacadeReachesTheCurrentWorld", "save/Tallykeep2.cpp", "host/core/CurrentWorld.hpp", true},
    {"ComponentReachesTheCurrentWorld", "behaviours/FollowTarget.cpp", "host/core/CurrentWorld.hpp", false},
    {"FacilityReachesTheCurrentWorld", "host/render/Camera.cpp", "host/core/CurrentWorld.hpp", false},
    {"LibraryHeaderIsNoProjectInclude", "host/core/World.cpp", "stb_image.h", true},
    {"FileBesideTheIncluder", "tests/save/SaveMapTest.cpp", "SaveFixture.hpp", true},
};

// Holds no state of its own; it only ties the rows of kCases to the test body below.
class IncludeRuleCases : public testing::TestWithParam<IncludeCase> {};

TEST_P(IncludeRuleCases, AllowOrRefuse) {
  const IncludeCase& c = GetParam();
  const std::optional<std::string> rule = brokenRule(c.file, c.included);
  // Allowed means no rule came back, hence the negation; on a mismatch the message quotes the rule
  // that was given, or the word allowed.
  EXPECT_EQ(!rule.has_value(), c.allowed)
      << c.file << " including " << c.included << ": " << rule.value_or("allowed");
}

// Each row becomes a test of its own, so one wrong verdict does not hide the others.
INSTANTIATE_TEST_SUITE_P(Cases, IncludeRuleCases, testing::ValuesIn(kCases), testing_support::CaseName());

// A small tree: only the forbidden includes are listed, each with its line,
// whatever the spacing of the directive.
TEST(IncludeRules, ListEachBreakWithItsFileAndLine) {
  const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "include-rules-tree";
  // A run that stopped at the fatal assertion below leaves its tree behind, and stale sources in
  // it could add breaks to this run.
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "host/platform");
  // build is not among the scanned folders, so the forbidden include written there must not appear
  // in the result.
  std::filesystem::create_directories(root / "build/host");
  // Each ofstream is a temporary that closes at the end of its statement, so the text is on disk
  // before includeBreaks reads it. The first include stays in its own room and the angle brackets
  // are not a quoted include, which leaves two breaks; the blank row is there to be counted.
  std::ofstream(root / "host/platform/Paths.cpp") << "#include \"host/platform/Paths.hpp\"\n"
                                                  << "\n"
                                                  << "#  include \"host/core/World.hpp\"\n"
                                                  << "#include <string>\n"
                                                  << "  #include \"save/TLK2.hpp\"  // a comment\n";
  std::ofstream(root / "build/host/Generated.cpp") << "#include \"save/TLK2.hpp\"\n";

  const std::vector<layering::IncludeBreak> breaks = layering::includeBreaks(root);
  // Fatal, because the checks that follow index the vector.
  ASSERT_EQ(breaks.size(), 2u);
  // platform is on floor 0 and core on floor 2, so this include passes the folder rule and is
  // stopped by the room rule.
  EXPECT_EQ(layering::describe(breaks[0]),
            "host/platform/Paths.cpp:3: #include \"host/core/World.hpp\": host/platform includes host/core, "
            "which is not on a lower floor");
  // The quoted path ends at the second quote, so the trailing comment stays out of the report.
  EXPECT_EQ(layering::describe(breaks[1]),
            "host/platform/Paths.cpp:5: #include \"save/TLK2.hpp\": host/ includes only core/ and host/");
  std::filesystem::remove_all(root);
}

}  // namespace
