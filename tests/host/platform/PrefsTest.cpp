/*
 * Checks the preference stores at two levels. A parameterised suite opens a fresh store in a
 * temporary folder for each implementation and holds the in-memory and the SQLite one to the same
 * rules for setting, reading and deleting. Separate tests then cover what only a database file can
 * show: values kept across a reopen, errors for files that cannot be opened, and two connections
 * writing to one database. Each test makes its own folder, so no stored value passes from one test
 * to another.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "host/platform/Prefs.hpp"
#include "tests/support/WorldFixture.hpp"

namespace host {
namespace {

using testing_support::TempDir;

// Rules every store follows, run against each implementation.
struct StoreKind {
  const char* name;
  // Opens a new store; the folder matters only to the kind that keeps a file, and the in-memory
  // one ignores it.
  std::function<std::unique_ptr<PrefsStore>(const std::filesystem::path& folder)> open;
};

// GoogleTest finds this overload through the namespace of StoreKind and shows the name in
// failures; without it the parameter would be dumped as raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }

class PrefsStoreTest : public testing::TestWithParam<StoreKind> {
 protected:
  TempDir dir;
  // Declared after dir on purpose: members are built in this order and destroyed in reverse, so
  // the folder exists before the store opens and the store closes before dir goes.
  std::unique_ptr<PrefsStore> store = GetParam().open(dir.path());
};

TEST_P(PrefsStoreTest, ValuesReadBackAsTheyWereSet) {
  store->setInt("level", -42);
  store->setFloat("volume", 0.1f);
  store->setString("name", "Zoë \"the\" player");
  store->setString("empty", "");

  EXPECT_EQ(store->getInt("level"), -42);
  EXPECT_EQ(store->getFloat("volume"), 0.1f);
  EXPECT_EQ(store->getString("name"), "Zoë \"the\" player");
  // A stored empty string is a value, not an absent one, so it must win over the fallback.
  EXPECT_EQ(store->getString("empty", "fallback"), "");
  EXPECT_TRUE(store->hasKey("empty"));
}

TEST_P(PrefsStoreTest, ReadingAnotherTypeOrAMissingKeyAnswersTheDefault) {
  store->setInt("i", 7);
  store->setFloat("f", 2.5f);
  store->setString("s", "12");

  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    std::string asString;
  };
  // Each row reads one key through all three getters. No conversion takes place: the string "12"
  // read as an int gives the default -1, not 12.
  const Case cases[] = {
      {"i", 7, -1.f, "dflt"},
      {"f", -1, 2.5f, "dflt"},
      {"s", -1, -1.f, "12"},
      {"missing", -1, -1.f, "dflt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store->getInt(c.key, -1), c.asInt);
    EXPECT_EQ(store->getFloat(c.key, -1.f), c.asFloat);
    EXPECT_EQ(store->getString(c.key, "dflt"), c.asString);
  }
  EXPECT_EQ(store->getInt("missing"), 0);
  EXPECT_EQ(store->getFloat("missing"), 0.f);
  EXPECT_EQ(store->getString("missing"), "");
}

TEST_P(PrefsStoreTest, SettingAKeyReplacesItsValueAndType) {
  store->setInt("k", 1);
  store->setInt("k", 2);
  EXPECT_EQ(store->getInt("k"), 2);

  store->setString("k", "two");
  EXPECT_EQ(store->getInt("k", -1), -1);
  EXPECT_EQ(store->getString("k"), "two");
}

TEST_P(PrefsStoreTest, DeleteKeyRemovesOnlyThatKeyAndDeleteAllRemovesEverything) {
  store->setInt("a", 1);
  store->setFloat("b", 2.f);
  store->setString("c", "3");

  store->deleteKey("b");
  // Deleting a key that was never set must pass quietly and leave the others alone.
  store->deleteKey("never-set");
  EXPECT_FALSE(store->hasKey("b"));
  EXPECT_EQ(store->getFloat("b", 9.f), 9.f);
  EXPECT_TRUE(store->hasKey("a"));
  EXPECT_TRUE(store->hasKey("c"));

  store->deleteAll();
  EXPECT_FALSE(store->hasKey("a"));
  EXPECT_FALSE(store->hasKey("c"));
}

INSTANTIATE_TEST_SUITE_P(Stores, PrefsStoreTest,
                         testing::Values(StoreKind{"Memory",
                                                   [](const std::filesystem::path&) {
                                                     return std::make_unique<MemoryPrefsStore>();
                                                   }},
                                         StoreKind{"Sqlite",
                                                   [](const std::filesystem::path& folder) {
                                                     return std::make_unique<SqlitePrefsStore>(folder /
                                                                                               "prefs.db");
                                                   }}),
                         [](const testing::TestParamInfo<StoreKind>& param) {
                           // Becomes the suffix of the generated test names, so it has to be
                           // unique and made of letters, digits or underscores.
                           return std::string(param.param.name);
                         });

TEST(SqlitePrefsStoreTest, ValuesAndDeletionsSurviveAReopen) {
  TempDir dir;
  // None of the three folders exists yet, so opening the store has to create the whole chain.
  const auto file = dir.path() / "not" / "yet" / "there" / "prefs.db";
  {
    SqlitePrefsStore store(file);
    store.setInt("activelevel", 3);
    store.setFloat("Subtitles", 0.3f);
    store.setString("sceneToLoad", "Level 2");
    store.setInt("gone", 1);
    store.deleteKey("gone");
    store.save();
  }
  SqlitePrefsStore reopened(file);
  EXPECT_EQ(reopened.getInt("activelevel"), 3);
  EXPECT_EQ(reopened.getFloat("Subtitles"), 0.3f);
  EXPECT_EQ(reopened.getString("sceneToLoad"), "Level 2");
  EXPECT_FALSE(reopened.hasKey("gone"));
  // The type survives as well: the int 3 does not come back as the string "3".
  EXPECT_EQ(reopened.getString("activelevel", "x"), "x");

  reopened.deleteAll();
  // Opens while the first connection is still open and no save() was called after deleteAll(), so
  // the deletion must already be visible to others.
  SqlitePrefsStore again(file);
  EXPECT_FALSE(again.hasKey("activelevel"));
}

TEST(SqlitePrefsStoreTest, OpenFailureThrowsAnErrorNamingTheFile) {
  TempDir dir;
  std::ofstream(dir.path() / "plain-file") << "not a folder";
  std::ofstream(dir.path() / "garbage.db") << "this is not a database, just some text long enough to be read";
  const std::filesystem::path files[] = {
      dir.path() / "plain-file" / "prefs.db",  // its folder cannot be made
      dir.path(),                              // a folder, not a file
      dir.path() / "garbage.db",               // not a database
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    try {
      SqlitePrefsStore store(file);
      ADD_FAILURE() << "opened";
    } catch (const PrefsError& error) {
      EXPECT_EQ(error.file(), file);
      EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
  }
}

TEST(SqlitePrefsStoreTest, AWriteWaitsForAnotherProcessesWriteInsteadOfFailing) {
  TempDir dir;
  const auto file = dir.path() / "prefs.db";
  { SqlitePrefsStore created(file); }
  // The store opened and closed just above has created the prefs table, which the raw INSERT below
  // depends on.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &other), SQLITE_OK);
  const auto run = [other](const char* sql) { return sqlite3_exec(other, sql, nullptr, nullptr, nullptr); };
  // BEGIN IMMEDIATE takes SQLite's write lock at once, and the open transaction holds it until the
  // thread commits about 200 ms later. The store's own write falls in that gap.
  ASSERT_EQ(run("BEGIN IMMEDIATE; INSERT INTO prefs (key, type, value) VALUES ('l2', 0, 1)"), SQLITE_OK);
  std::thread finishes([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(run("COMMIT"), SQLITE_OK);
  });
  // An exception leaving the test here would destroy a thread not yet joined, which ends the whole
  // process, so the error is caught and reported instead.
  try {
    SqlitePrefsStore store(file);
    store.setInt("activelevel", 2);
    EXPECT_EQ(store.getInt("activelevel"), 2);
    EXPECT_EQ(store.getInt("l2"), 1);
  } catch (const PrefsError& error) {
    ADD_FAILURE() << error.what();
  }
  // Join before closing, because the thread still runs its COMMIT on this connection.
  finishes.join();
  sqlite3_close(other);
}

}  // namespace
}  // namespace host
