/*
 * Checks where the program looks for its data, cache and content folders. Tests set environment
 * variables through a scope guard, resolve the paths and compare them, so the real environment is
 * back when each scope ends. Variables are shared by the whole process, so these tests must not
 * run alongside threads that read them. The content lookup beside a program is tried on a real
 * folder tree under the temporary directory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "host/platform/Paths.hpp"

namespace host {
namespace {

// Sets (or, with nullopt, removes) an environment variable for the scope.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied into a string before the change, because setenv may invalidate the pointer getenv
    // returned.
    if (const char* old = std::getenv(name)) old_ = old;
    set(value);
  }
  // A variable that was unset is removed again rather than left empty.
  ~ScopedVariable() { set(old_); }

 private:
  void set(const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name_, value->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // Just the pointer is kept and it is used again on destruction, so the name must outlive the
  // guard; string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PathsTest, FoldersComeFromTheEnvironmentInOrderOfPrecedence) {
  struct Case {
    const char* label;
    std::optional<std::string> gameData, gameCache, xdgData, xdgCache;
    std::string expectedData, expectedCache;
  };
  // A game variable is used as it stands, an XDG one gets the app name appended, and HOME is the
  // last resort. Empty counts as unset. Data and cache are settled separately, so setting one
  // leaves the other on its own fallback.
  const Case cases[] = {
      {"home only", {}, {}, {}, {}, "/home/u/.local/share/Game", "/home/u/.cache/Game"},
      {"xdg", {}, {}, "/xdg/data", "/xdg/cache", "/xdg/data/Game", "/xdg/cache/Game"},
      {"empty xdg", {}, {}, "", "", "/home/u/.local/share/Game", "/home/u/.cache/Game"},
      {"game over xdg", "/g/data", "/g/cache", "/xdg/data", "/xdg/cache", "/g/data", "/g/cache"},
      {"game data only", "/g/data", {}, {}, {}, "/g/data", "/home/u/.cache/Game"},
      {"empty game", "", "", "/xdg/data", {}, "/xdg/data/Game", "/home/u/.cache/Game"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // All five variables are set or removed for each row, so nothing from the machine running the
    // test can leak in.
    ScopedVariable home("HOME", "/home/u");
    ScopedVariable gameData("GAME_DATA_DIR", c.gameData);
    ScopedVariable gameCache("GAME_CACHE_DIR", c.gameCache);
    ScopedVariable xdgData("XDG_DATA_HOME", c.xdgData);
    ScopedVariable xdgCache("XDG_CACHE_HOME", c.xdgCache);
    const Paths paths = Paths::fromEnvironment("Game");
    EXPECT_EQ(paths.persistentData, c.expectedData);
    EXPECT_EQ(paths.temporaryCache, c.expectedCache);
  }
}

TEST(PathsTest, TheContentFolderIsTheBuildsUnlessTheEnvironmentNamesOne) {
  const std::filesystem::path built = Paths::defaults("Game").content;
  // An empty built-in folder would make the first two rows pass without proving anything.
  ASSERT_FALSE(built.empty());
  struct Case {
    const char* label;
    std::optional<std::string> gameContent;
    std::filesystem::path expected;
  };
  const Case cases[] = {{"unset", std::nullopt, built}, {"empty", "", built}, {"set", "/packed", "/packed"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScopedVariable gameContent("GAME_CONTENT_DIR", c.gameContent);
    EXPECT_EQ(Paths::fromEnvironment("Game").content, c.expected);
  }
}

// An installed program finds the content under <prefix>/share/<app>, beside
// its bin folder; a program elsewhere, or a share folder without assets, finds none.
TEST(PathsTest, ContentBesideAProgramIsTheShareFolderOfItsPrefix) {
  const std::filesystem::path prefix = std::filesystem::path(testing::TempDir()) / "paths-prefix";
  // Clears what an interrupted earlier run may have left behind.
  std::filesystem::remove_all(prefix);
  std::filesystem::create_directories(prefix / "share" / "Game" / "assets");
  // Has a share folder but no assets inside, for the row that must find nothing.
  std::filesystem::create_directories(prefix / "share" / "Bare");
  struct Case {
    const char* label;
    std::filesystem::path program;
    const char* app;
    std::filesystem::path expected;
  };
  // The program itself is not created; its path is enough. From prefix/bin/game the answer is
  // prefix/share/Game, while one folder deeper the parent is no longer bin and the result is
  // empty.
  const Case cases[] = {
      {"installed", prefix / "bin" / "game", "Game", prefix / "share" / "Game"},
      {"another app", prefix / "bin" / "game", "Other", {}},
      {"no assets", prefix / "bin" / "game", "Bare", {}},
      {"not in bin", prefix / "bin" / "tools" / "game", "Game", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Paths::contentBeside(c.program, c.app), c.expected);
  }
  std::filesystem::remove_all(prefix);
}

TEST(PathsTest, DefaultsIgnoreTheGameVariables) {
  ScopedVariable home("HOME", "/home/u");
  // Removed so that the data folder falls back to HOME, giving one known answer.
  ScopedVariable xdgData("XDG_DATA_HOME", std::nullopt);
  ScopedVariable gameData("GAME_DATA_DIR", "/g/data");
  ScopedVariable gameContent("GAME_CONTENT_DIR", "/g/content");
  EXPECT_EQ(Paths::defaults("Game").persistentData, "/home/u/.local/share/Game");
  // The actual folder depends on the build, so the test can only rule out the variable's value.
  EXPECT_NE(Paths::defaults("Game").content, "/g/content");
}

TEST(PathsTest, FolderTextHasNoTrailingSeparator) {
  struct Case {
    const char* folder;
    const char* text;
  };
  // Repeated separators at the end all go, but the root keeps its one, as nothing would be left
  // without it.
  const Case cases[] = {{"/data/Game", "/data/Game"},
                        {"/data/Game/", "/data/Game"},
                        {"/data//", "/data"},
                        {"/", "/"},
                        {"relative/dir/", "relative/dir"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    Paths paths;
    // Set directly, so the trimming is shown to happen when the text is made and not while the
    // environment is read.
    paths.persistentData = c.folder;
    paths.temporaryCache = c.folder;
    EXPECT_EQ(paths.persistentDataPathText(), c.text);
    EXPECT_EQ(paths.temporaryCachePathText(), c.text);
  }
}

}  // namespace
}  // namespace host
