/*
 * Checks how a slot is stored: as encrypted XML in one line of Base64, which passes through a
 * plain-text work file in the cache folder when it is read or written. The fixture creates Slot1
 * through the manager, and tests then reach the same file through the manager or directly through
 * StoredDocument, with the same cipher. Many of them end by checking that the work file is gone,
 * after failures as well as successes. The rest covers names already taken by other files,
 * unreadable input, and the layout of the XML itself.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "host/core/World.hpp"
#include "host/platform/Random.hpp"
#include "save/SaveError.hpp"
#include "save/Tallykeep2.hpp"
#include "save/detail/Base64.hpp"
#include "save/detail/FileText.hpp"
#include "save/detail/SlotCipher.hpp"
#include "save/detail/SlotDocument.hpp"
#include "save/detail/StoredDocument.hpp"
#include "tests/save/SaveFixture.hpp"

namespace {

using save_tests::SaveTest;
using tlk2::SlotDocument;
using tlk2::StoredDocument;
using tlk2::WorkFile;

namespace fs = std::filesystem;

class SlotFileTest : public SaveTest {
 protected:
  SlotFileTest() {
    addManager();
    manager->SelectOrCreateFile("Slot1");
    slot = slotPath("Slot1");
  }

  // The number is fixed, unlike the ones the manager draws, so a test can tell which name is asked
  // for first.
  WorkFile workFile(int number = 1234) const { return WorkFile(cacheDir.path().string(), number); }

  // "test read" is the operation name handed to StoredDocument, in the place where the manager's
  // calls give their own.
  StoredDocument open(const std::string& file) const {
    return StoredDocument::open("test read", file, tlk2::Tallykeep2::cipher(), workFile());
  }

  // A cache folder that does not exist counts as empty; is_empty alone would throw for it.
  bool cacheIsEmpty() const { return !fs::exists(cacheDir.path()) || fs::is_empty(cacheDir.path()); }

  std::string slot;
};

TEST_F(SlotFileTest, NewSlotHoldsExactlyTheThreeEmptySections) {
  pugi::xml_document document;
  parse(slot, document);
  const pugi::xml_node root = document.document_element();
  EXPECT_STREQ(root.name(), "TLK2");
  EXPECT_EQ(childNames(root), "CustomValuesGL LastMap maps");
  for (pugi::xml_node section : root.children()) EXPECT_FALSE(section.first_child()) << section.name();
  // The text begins without an XML declaration, and none may appear further on either.
  EXPECT_EQ(decryptedText(slot).find("<?xml"), std::string::npos);
}

TEST_F(SlotFileTest, StoredFileIsOneLineOfBase64) {
  const std::string stored = tlk2::FileText::read(slot);
  // The allowed set has no line end or blank, so finding nothing outside it also proves that the
  // file is a single line.
  EXPECT_EQ(stored.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
}

TEST_F(SlotFileTest, WorkFileLiesInsideTheCacheFolderOwnerOnlyAndIsRemoved) {
  StoredDocument document = open(slot);
  std::string seenPath;
  unsigned seenMode = 0;
  // The work file exists only while write() runs, so it has to be examined from this callback. The
  // assertion inside leaves just the lambda; seenMode then stays 0 and the check of the mode below
  // fails.
  document.write([&](const std::string& path) {
    seenPath = path;
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    seenMode = info.st_mode & 0777;
  });
  EXPECT_EQ(fs::path(seenPath).parent_path(), cacheDir.path());
  EXPECT_EQ(seenMode, 0600u);
  EXPECT_FALSE(fs::exists(seenPath));
  {
    // A document opened for reading keeps its work file until it is destroyed, which is why the
    // block has to end before the cache is checked.
    const StoredDocument reread = open(slot);
    EXPECT_TRUE(fs::exists(reread.workPath()));
  }
  EXPECT_TRUE(cacheIsEmpty());
}

TEST_F(SlotFileTest, CreatingASlotLogsItsWorkFileAndSelection) {
  // Writers' work file numbers run from 50 to 499999, drawn from the system's
  // entropy: scripting the game's random source does not predict them.
  std::set<std::string> names;
  for (const char* name : {"SlotA", "SlotB", "SlotC"}) {
    SCOPED_TRACE(name);
    log.clear();
    // Resets the game's random source to the same values for each slot. Numbers drawn from it
    // would come out equal, and `names` would hold just one.
    world.random().script({0.f, 0.f});
    manager->SelectOrCreateFile(name);
    const std::vector<std::string> texts = logTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], "Selected: " + manager->SaveFilePath);
    const std::string prefix = cacheDir.path().string() + "/";
    ASSERT_TRUE(texts[0].starts_with(prefix) && texts[0].ends_with(".xml Saved!")) << texts[0];
    // Cuts the number out of the line: ".xml Saved!" has 11 characters, so "4242.xml Saved!" after
    // the folder leaves "4242".
    const std::string number = texts[0].substr(prefix.size(), texts[0].size() - prefix.size() - 11);
    EXPECT_GE(std::stoi(number), 50);
    EXPECT_LT(std::stoi(number), 500000);
    names.insert(number);
  }
  // Not three, because independent draws may coincide.
  EXPECT_GT(names.size(), 1u);
  EXPECT_TRUE(cacheIsEmpty());
}

TEST_F(SlotFileTest, FilesPlantedAtTheWorkOrReplacementNameAreNeverWrittenThrough) {
  const std::string outside = dataDir.path().string() + "/outside.txt";
  tlk2::FileText::writeOwnerOnly(outside, "keep");
  fs::create_directories(cacheDir.path());
  // The name that work file 777 would take, and two names a replacement of the slot could be
  // prepared under, the second with this process's own number.
  const std::string planted[] = {cacheDir.path().string() + "/777.xml", slot + ".partial",
                                 slot + ".pid" + std::to_string(::getpid()) + ".partial"};
  // A hard link is the same file under another name, so a write through any of these would change
  // outside.txt.
  for (const std::string& name : planted) fs::create_hard_link(outside, name);
  fs::create_symlink(outside, cacheDir.path().string() + "/778.xml");
  WorkFile work(cacheDir.path().string(), 777);
  work.write("<TLK2/>");
  EXPECT_NE(work.path(), planted[0]);
  // A second write has to replace the work file's own text, even though it lies under a name other
  // than the planned one.
  work.write("<TLK2></TLK2>");
  EXPECT_EQ(tlk2::FileText::read(work.path()), "<TLK2></TLK2>");
  // A save through the manager has to succeed although both replacement names are taken, and the
  // value must come back from the file.
  manager->setIntGlobal("Wood", 12);
  manager->SaveGlobal();
  EXPECT_EQ(manager->getIntGlobal("Wood"), 12);
  manager->LoadGlobal();
  EXPECT_EQ(manager->getIntGlobal("Wood"), 12);
  // Removing a planted name (as the sweep of stale work files may) leaves its target alone too.
  EXPECT_EQ(tlk2::FileText::read(outside), "keep");
  // planted[0] is not checked, as the sweep may have removed that link.
  EXPECT_EQ(tlk2::FileText::read(planted[1]), "keep");
  EXPECT_EQ(tlk2::FileText::read(planted[2]), "keep");
}

TEST_F(SlotFileTest, WorkFilesLeftByAnEarlierRunAreRemovedAtStartAndBeforeEachWrite) {
  fs::create_directories(cacheDir.path());
  const std::string cache = cacheDir.path().string();
  tlk2::FileText::writeOwnerOnly(cache + "/4242.xml", "<TLK2>plain text of a slot</TLK2>");
  // Near misses of a work file's name, which is digits followed by .xml: no digits, a letter among
  // them, and another ending. They have to survive.
  for (const char* other : {"/notes.xml", "/12a.xml", "/99.txt"})
    tlk2::FileText::writeOwnerOnly(cache + other, "x");
  // Stands in for the next start of the game, whose manager sweeps the cache.
  addManager();
  EXPECT_FALSE(fs::exists(cache + "/4242.xml"));
  tlk2::FileText::writeOwnerOnly(cache + "/4343.xml", "<TLK2>plain text of a slot</TLK2>");
  // The manager added above needs a selected slot before it can save. Slot1 exists, so it is only
  // selected.
  manager->SelectOrCreateFile("Slot1");
  manager->SaveGlobal();
  EXPECT_FALSE(fs::exists(cache + "/4343.xml"));
  for (const char* other : {"/notes.xml", "/12a.xml", "/99.txt"})
    EXPECT_TRUE(fs::exists(cache + other)) << other;
}

TEST_F(SlotFileTest, OnlyRegularFilesAreRead) {
  const std::string fifo = slotPath("Fifo");
  // Opening a FIFO for reading normally waits for a writer, so a reader that did not check the
  // file type could hang here instead of failing.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(slotPath("Folder"));
  for (const char* name : {"Fifo", "Folder"}) {
    SCOPED_TRACE(name);
    manager->SelectOrCreateFile(name);
    try {
      manager->LoadGlobal();
      ADD_FAILURE() << "no error";
    } catch (const tlk2::SaveFileError& error) {
      EXPECT_EQ(error.reason(), "cannot read \"" + slotPath(name) + "\": not a regular file");
    }
  }
  // A device that never reports an end of file: reading it to the end would not finish.
  EXPECT_THROW(tlk2::FileText::read("/dev/zero"), tlk2::SaveError);
}

TEST_F(SlotFileTest, UnreadableFilesFailNamingOperationAndFileAndStayUnchanged) {
  const tlk2::SlotCipher otherKey(std::string(32, 'z'));
  const std::string good = tlk2::FileText::read(slot);
  std::string damaged = tlk2::Base64::decode(good);
  // Flips four bits of the last enciphered byte. This is done on the decoded bytes, so the Base64
  // around them stays valid and the error shows only in deciphering.
  damaged.back() = static_cast<char>(damaged.back() ^ 0x5A);
  // Each case breaks a different step of the read. The truncated one loses 8 characters, a
  // multiple of 4, so it is still well-formed Base64 but lacks four to six bytes at the end.
  const struct {
    const char* what;
    std::string stored;
  } cases[] = {
      {"another key", otherKey.encrypt("<TLK2><CustomValuesGL/><LastMap/><maps/></TLK2>")},
      {"bad Base64", "not base64 at all!"},
      {"bad padding", tlk2::Base64::encode(damaged)},
      {"truncated", good.substr(0, good.size() - 8)},
      {"not XML", tlk2::Tallykeep2::Encrypt("<TLK2><maps></TLK2>")},
  };
  for (const auto& bad : cases) {
    tlk2::FileText::replaceAtomically(slot, bad.stored);
    try {
      manager->checkIfMapExists("Farm");
      ADD_FAILURE() << bad.what << ": no error";
    } catch (const tlk2::SaveFileError& error) {
      EXPECT_EQ(error.operation(), "checkIfMapExists") << bad.what;
      EXPECT_EQ(error.file(), slot) << bad.what;
    }
    // A failed read must not repair or replace the slot, and it must remove its work file too.
    EXPECT_EQ(tlk2::FileText::read(slot), bad.stored) << bad.what;
    EXPECT_TRUE(cacheIsEmpty()) << bad.what;
  }
}

TEST_F(SlotFileTest, TrailingWhiteSpaceAfterTheBase64IsReadPast) {
  manager->setIntGlobal("Wood", 12);
  manager->SaveGlobal();
  const std::string stored = tlk2::FileText::read(slot);
  const struct {
    const char* what;
    const char* tail;
  } cases[] = {{"newline", "\n"},
               {"carriage return and newline", "\r\n"},
               {"blank", " "},
               {"tab and newlines", "\t\n\n"}};
  for (const auto& edited : cases) {
    SCOPED_TRACE(edited.what);
    tlk2::FileText::replaceAtomically(slot, stored + edited.tail);
    // Drops the value held in memory, so the 12 below can only come from the edited file.
    manager->lst_CustomValues.clear();
    manager->LoadGlobal();
    EXPECT_EQ(manager->getIntGlobal("Wood"), 12);
  }
  manager->SaveGlobal();
  // Comparing with the first file works because the same slot text is enciphered to the same bytes
  // again.
  EXPECT_EQ(tlk2::FileText::read(slot), stored);  // writing stays without a line end
}

TEST_F(SlotFileTest, MissingSlotFileFailsTheRead) {
  fs::remove(slot);
  // A slot that was selected and then deleted is an error, not a slot without maps.
  EXPECT_THROW(manager->checkIfMapExists("Farm"), tlk2::SaveFileError);
}

TEST_F(SlotFileTest, ValuesWithMarkupAndLineEndsSurvive) {
  // XML parsers turn a raw carriage return and newline into a newline alone, so an equal value
  // after rereading shows that the carriage return was kept as well.
  const tlk2::TLK2_CustomValue tricky{"string", "a<b&c", "x < y && z > \"w\"\r\nsecond line"};
  {
    StoredDocument document = open(slot);
    SlotDocument::replaceGlobalValues(document.root(), {tricky});
    document.write();
  }
  EXPECT_NE(decryptedText(slot).find("a&lt;b&amp;c"), std::string::npos);
  const StoredDocument reread = open(slot);
  EXPECT_EQ(SlotDocument::readValue(reread.root().child("CustomValuesGL").child("CU")), tricky);
}

TEST_F(SlotFileTest, ReplacingGlobalValuesEmptiesEverySectionAndFillsTheFirst) {
  StoredDocument document = open(slot);
  // Adds a second section with a value of its own, which must be emptied rather than filled.
  document.root().append_child("CustomValuesGL").append_child("CU");
  SlotDocument::replaceGlobalValues(document.root(), {{"int", "Wood", "12"}});
  // Repeated to show that values are replaced: adding to the section would leave two CU elements
  // in it.
  SlotDocument::replaceGlobalValues(document.root(), {{"int", "Wood", "12"}});
  auto sections = document.root().children("CustomValuesGL");
  auto first = sections.begin();
  EXPECT_EQ(childNames(*first), "CU");
  EXPECT_EQ(childNames(*++first), "");
  EXPECT_EQ(SlotDocument::readValue(document.root().child("CustomValuesGL").child("CU")),
            (tlk2::TLK2_CustomValue{"int", "Wood", "12"}));
}

TEST_F(SlotFileTest, SavingAMapThreeTimesLeavesTwoEmptiedEntriesAndTheFullOneLast) {
  StoredDocument document = open(slot);
  const std::vector<tlk2::TLK2_CustomValue> values{{"int", "totalCulture", "3"}};
  const std::vector<tlk2::TLK2_GameObject> objects;
  const std::vector<tlk2::TLK2_Transform> transforms;
  for (int i = 0; i < 3; ++i) {
    SlotDocument::addMapEntry(document.root(), "Farm", "Game", {values, objects, transforms});
    SlotDocument::setLastMap(document.root(), "Farm");
  }
  // Map names are compared with case. If "farm" matched "Farm", the third entry would be emptied
  // here and the checks below would fail.
  SlotDocument::addMapEntry(document.root(), "farm", "Game", {values, objects, transforms});
  const pugi::xml_node maps = document.root().child("maps");
  EXPECT_EQ(childNames(maps), "Map Map Map Map");
  auto entry = maps.children().begin();
  EXPECT_EQ(childNames(*entry++), "");
  EXPECT_EQ(childNames(*entry++), "");
  EXPECT_EQ(childNames(*entry), "MapName Scene CustomValues GameObjects Transforms");
  EXPECT_STREQ(entry->child_value("MapName"), "Farm");
  EXPECT_STREQ(document.root().child_value("LastMap"), "Farm");
  // Matches an entry by the exact text of its name; the emptied entries have no MapName and cannot
  // match.
  EXPECT_TRUE(document.root().select_node("maps/Map/MapName[.='Farm']"));
  EXPECT_FALSE(document.root().select_node("maps/Map/MapName[.='Cave']"));
}

TEST_F(SlotFileTest, RecordsTakeTheirDocumentedLayoutAndTextForms) {
  pugi::xml_document document;
  tlk2::TLK2_GameObject object;
  object.id = 3;
  object.rsc_Name = "Tree";
  object.pos_X = 0.1f;
  object.pos_Y = 123456789.f;
  object.pos_Z = -3.25f;
  object.rot_Y = 90.f;
  object.scale_X = object.scale_Y = object.scale_Z = 1.f;
  object.obj_Name = "Tree 1";
  object.mat_clr = {1.f, 0.5f, 0.f, 1.f};
  SlotDocument::appendGameObject(document, object);
  const pugi::xml_node go = document.child("GO");
  EXPECT_EQ(childNames(go),
            "ID RscName PosX PosY PosZ RotX RotY RotZ ScaleX ScaleY ScaleZ ObjName MaterialColor");
  EXPECT_STREQ(go.child_value("ID"), "3");
  EXPECT_STREQ(go.child_value("PosX"), "0.1");
  // Numbers are written with seven significant digits, and this one needs an exponent.
  EXPECT_STREQ(go.child_value("PosY"), "1.234568E+08");
  EXPECT_STREQ(go.child_value("PosZ"), "-3.25");
  // Each channel is scaled to 255, rounded and written as two hex digits: 0.5 gives 127.5, then
  // 128, which is 80.
  EXPECT_STREQ(go.child_value("MaterialColor"), "FF8000FF");

  tlk2::TLK2_Transform placement;
  placement.id = "door1";
  placement.scale_local = true;
  placement.rot_Y = 180.f;
  placement.pos_X = 2.f;
  SlotDocument::appendTransform(document, placement);
  const pugi::xml_node tr = document.child("IG_TR");
  EXPECT_EQ(childNames(tr), "ID LocPos PosX PosY PosZ LocRot RotX RotY RotZ LocScale ScaleX ScaleY ScaleZ");
  // pos_local was not set, so this also pins its default and the capitalised spelling of truth
  // values.
  EXPECT_STREQ(tr.child_value("LocPos"), "False");
  EXPECT_STREQ(tr.child_value("LocScale"), "True");
  const tlk2::TLK2_Transform read = SlotDocument::readTransform(tr);
  EXPECT_EQ(read.id, "door1");
  EXPECT_TRUE(read.scale_local);
  EXPECT_FALSE(read.pos_local);
  EXPECT_EQ(read.pos_X, 2.f);
  EXPECT_EQ(read.rot_Y, 180.f);
}

TEST_F(SlotFileTest, SnapshotTakesNoSlotSave) {
  StoredDocument snapshot =
      StoredDocument::create("test snapshot", slot, tlk2::Tallykeep2::cipher(), workFile(99));
  const std::vector<tlk2::TLK2_CustomValue> values;
  const std::vector<tlk2::TLK2_GameObject> objects;
  const std::vector<tlk2::TLK2_Transform> transforms;
  // The count is taken from the argument, not from the lists, which are empty here.
  SlotDocument::makeSnapshot(snapshot.root(), 2, "Game", {values, objects, transforms});
  EXPECT_EQ(childNames(snapshot.root()), "Count Scene GameObjects maps CustomValues Transforms");
  EXPECT_STREQ(snapshot.root().child_value("Count"), "2");
  // A snapshot has neither CustomValuesGL nor LastMap, so the calls that fill those sections throw
  // instead of adding them.
  EXPECT_THROW(SlotDocument::replaceGlobalValues(snapshot.root(), {}), tlk2::DocumentError);
  EXPECT_THROW(SlotDocument::setLastMap(snapshot.root(), "Farm"), tlk2::DocumentError);
}

TEST_F(SlotFileTest, AFolderAtTheReplacementNameIsPassedBy) {
  // A folder cannot be opened for writing as a file, so the save has to prepare its replacement
  // under another name and leave the folder standing.
  fs::create_directory(slot + ".partial");
  StoredDocument document = open(slot);
  SlotDocument::setLastMap(document.root(), "Farm");
  document.write();
  pugi::xml_document reread;
  parse(slot, reread);
  EXPECT_STREQ(reread.document_element().child_value("LastMap"), "Farm");
  EXPECT_TRUE(fs::is_directory(slot + ".partial"));
}

TEST_F(SlotFileTest, ImportedTextMustBeWellFormed) {
  // The text is parsed on the way in, so the unclosed element is reported before anything is
  // written to the slot.
  EXPECT_THROW(
      StoredDocument::fromText("import", slot, tlk2::Tallykeep2::cipher(), workFile(), "<TLK2><a></TLK2>"),
      tlk2::SaveFileError);
  EXPECT_TRUE(cacheIsEmpty());
}

}  // namespace
