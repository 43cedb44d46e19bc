/*
 * Checks settings assets, which are XML files of named fields and lists, from file to typed value.
 * Text is parsed into an asset whose getters convert on reading and throw when a field is missing
 * or of the wrong kind. Loading comes in two forms: loadFile and load log one error and answer an
 * empty optional, while readFile throws the cause and logs nothing. The fixture writes files into
 * a temporary folder and captures the log, so each test can check both the outcome and what was
 * logged.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "host/platform/Log.hpp"
#include "host/platform/Paths.hpp"
#include "host/platform/SettingsAsset.hpp"
#include "tests/support/WorldFixture.hpp"

namespace host {
namespace {

class SettingsAssetTest : public testing::Test {
 protected:
  // Puts the text in a file named after the asset in the test's folder and returns its path; an
  // existing file of that name is overwritten.
  std::filesystem::path write(const std::string& name, const std::string& xml) {
    const auto file = dir.path() / (name + ".xml");
    std::ofstream(file) << xml;
    return file;
  }

  // The message of the SettingsAssetError that `read` throws, or "" when it throws none.
  template <typename Read>
  static std::string errorOf(Read read) {
    try {
      read();
    } catch (const SettingsAssetError& error) {
      return error.what();
    }
    return "";
  }

  testing_support::TempDir dir;
  CapturingLogSink log;
  // Declared after log, so it is destroyed first and the capturing sink is no longer in use when
  // log itself goes.
  ScopedLogSink logScope{log};
};

// Holds the awkward but valid forms: a comment, spaces around a boolean, a negative integer, an
// exponent, an empty field, an empty list and a list nested in a list item.
constexpr const char* storeXml = R"(<?xml version="1.0" encoding="utf-8"?>
<asset>
  <!-- where the slots live -->
  <field name="path">/game.dat</field>
  <field name="showDebug">true</field>
  <field name="showErrors"> false </field>
  <field name="slots">-12</field>
  <field name="scale">2.5e-1</field>
  <field name="empty"></field>
  <list name="identifiers">
    <item><field name="value">v0</field><field name="owner">o0</field></item>
    <item><field name="value">v1</field><list name="nested"><item><field name="deep">d</field></item></list></item>
  </list>
  <list name="none"></list>
</asset>
)";

TEST_F(SettingsAssetTest, ReadsFieldsOfEveryTypeAndLists) {
  const std::optional<SettingsAsset> asset = SettingsAsset::loadFile(write("store", storeXml), "store");
  ASSERT_TRUE(asset.has_value());
  EXPECT_EQ(asset->name(), "store");
  EXPECT_EQ(asset->string("path"), "/game.dat");
  EXPECT_TRUE(asset->boolean("showDebug"));
  // The value is written with spaces on both sides, which the boolean getter has to ignore.
  EXPECT_FALSE(asset->boolean("showErrors"));
  EXPECT_EQ(asset->integer("slots"), -12);
  // Exact comparison works because 2.5e-1 is 0.25, which a float holds without rounding.
  EXPECT_EQ(asset->number("scale"), 0.25f);
  EXPECT_EQ(asset->string("empty"), "");
  EXPECT_TRUE(asset->has("identifiers"));
  EXPECT_FALSE(asset->has("missing"));

  const auto& items = asset->list("identifiers");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].string("value"), "v0");
  EXPECT_EQ(items[0].string("owner"), "o0");
  // An item is named after its parent, the list and its index from zero, so an error deep in a
  // list still tells where it arose.
  EXPECT_EQ(items[1].name(), "store.identifiers[1]");
  EXPECT_EQ(items[1].list("nested").at(0).string("deep"), "d");
  // An empty list is present and readable; only a list that is not there makes list() throw.
  EXPECT_TRUE(asset->list("none").empty());
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(SettingsAssetTest, MissingOrMistypedFieldsThrowNamingAssetAndField) {
  const std::optional<SettingsAsset> asset = SettingsAsset::loadFile(write("store", storeXml), "store");
  ASSERT_TRUE(asset.has_value());
  const SettingsAsset& a = *asset;
  struct Case {
    std::function<void()> read;
    const char* record;
    const char* field;
    const char* problem;
  };
  // The file loads without complaint in all these cases: a wrong type shows only when a getter
  // asks for it. The last row reads through a list item, so the record is the item's name and not
  // the asset's.
  const Case cases[] = {
      {[&] { a.string("key"); }, "store", "key", "is missing"},
      {[&] { a.boolean("key"); }, "store", "key", "is missing"},
      {[&] { a.list("key"); }, "store", "key", "is missing"},
      {[&] { a.boolean("path"); }, "store", "path", "is not true or false"},
      {[&] { a.integer("path"); }, "store", "path", "is not an integer"},
      {[&] { a.integer("scale"); }, "store", "scale", "is not an integer"},
      {[&] { a.integer("empty"); }, "store", "empty", "is not an integer"},
      {[&] { a.number("showDebug"); }, "store", "showDebug", "is not a number"},
      {[&] { a.list("path"); }, "store", "path", "is not a list"},
      {[&] { a.string("identifiers"); }, "store", "identifiers", "is a list"},
      {[&] { a.list("identifiers")[0].string("deep"); }, "store.identifiers[0]", "deep", "is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const std::string message = errorOf(c.read);
    // For the scale row this looks for "Settings asset 'store': field 'scale' is not an integer".
    // If nothing is thrown the message is empty and the search fails too.
    EXPECT_NE(
        message.find(std::string("Settings asset '") + c.record + "': field '" + c.field + "' " + c.problem),
        std::string::npos)
        << message;
  }
}

TEST_F(SettingsAssetTest, MissingOrMalformedFilesLogAnErrorNamingTheFile) {
  struct Case {
    const char* name;
    const char* xml;  // nullptr: no file at all
  };
  // Only "broken" is invalid XML, with its field left unclosed. The cases after it are well formed
  // but break the asset's shape, and "twice" shows that fields and lists share one set of names.
  const Case cases[] = {
      {"absent", nullptr},
      {"broken", "<asset><field name=\"a\">1</asset>"},
      {"wrongRoot", "<settings><field name=\"a\">1</field></settings>"},
      {"unnamed", "<asset><field>1</field></asset>"},
      {"twice", "<asset><field name=\"a\">1</field><list name=\"a\"/></asset>"},
      {"strayElement", "<asset><value name=\"a\">1</value></asset>"},
      {"nestedInField", "<asset><field name=\"a\"><b/></field></asset>"},
      {"listOfFields", "<asset><list name=\"l\"><field name=\"a\">1</field></list></asset>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case with an empty log, so the count of one below covers this load alone.
    log.clear();
    const auto file = c.xml != nullptr ? write(c.name, c.xml) : dir.path() / (std::string(c.name) + ".xml");
    EXPECT_FALSE(SettingsAsset::loadFile(file, c.name).has_value());
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].level, LogLevel::Error);
    EXPECT_NE(log.entries()[0].text.find(file.string()), std::string::npos) << log.entries()[0].text;
  }
}

TEST_F(SettingsAssetTest, ReadingAFileThrowsItsRealCauseWithoutLogging) {
  std::filesystem::create_directory(dir.path() / "folder.xml");
  const auto fifo = dir.path() / "fifo.xml";
  // A FIFO without a writer could block a plain open, so this also shows that the kind of file is
  // dealt with before any waiting read.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::filesystem::path file;
    const char* cause;
  } cases[] = {
      {dir.path() / "absent.xml", "not found"},
      {dir.path() / "folder.xml", "is not a regular file"},
      {fifo, "is not a regular file"},
      {write("broken", "<asset><field name=\"a\">1</asset>"), "is malformed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.string());
    // Finding the text at position 0 means the message starts with it, for example "Settings asset
    // 'store' not found: " and then the path. More detail may follow, as a parser may add.
    EXPECT_EQ(errorOf([&] {
                SettingsAsset::readFile(c.file, "store");
              }).find("Settings asset 'store' " + std::string(c.cause) + ": " + c.file.string()),
              0u);
  }
  EXPECT_TRUE(log.entries().empty());
  // Parsing text directly gives the same kind of asset with no file involved.
  EXPECT_EQ(SettingsAsset::parse(storeXml, "store", "text").string("path"), "/game.dat");
}

TEST_F(SettingsAssetTest, LoadByNameLooksInTheContentFolderOfTheGivenPaths) {
  std::filesystem::create_directories(dir.path() / "assets");
  std::ofstream(dir.path() / "assets" / "store.xml") << storeXml;
  Paths paths;
  // Only the content folder is set; the lookup adds "assets", the name and ".xml" to it.
  paths.content = dir.path();

  EXPECT_EQ(paths.settingsAssetFile("store"), dir.path() / "assets" / "store.xml");
  const std::optional<SettingsAsset> asset = SettingsAsset::load(paths, "store");
  ASSERT_TRUE(asset.has_value());
  EXPECT_EQ(asset->string("path"), "/game.dat");
  EXPECT_FALSE(SettingsAsset::load(paths, "other").has_value());
  // The first load succeeded, so the oldest log entry must come from the missing "other"; at()
  // throws if nothing was logged.
  EXPECT_NE(log.texts().at(0).find((dir.path() / "assets" / "other.xml").string()), std::string::npos);
}

}  // namespace
}  // namespace host
