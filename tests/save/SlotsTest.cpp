/*
 * Exercises slot handling through the static TLK2 calls: selecting, listing, deleting, looking up
 * maps, loading sprites and keeping values by scope. The fixture adds a manager first, and the
 * calls act on it, so tests can check the same state through the manager, the files on disk and
 * the log. Slots live in the Saves folder below the data folder, one file with the ending .sav for
 * each name. Where a test needs a slot rewritten or a map added without running a scene, it goes
 * through StoredDocument directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "host/core/World.hpp"
#include "host/render/ImageCodec.hpp"
#include "host/render/Sprite.hpp"
#include "save/TLK2.hpp"
#include "save/Tallykeep2.hpp"
#include "save/detail/FileText.hpp"
#include "save/detail/SlotDocument.hpp"
#include "save/detail/StoredDocument.hpp"
#include "tests/save/SaveFixture.hpp"

namespace {

using save_tests::SaveTest;
using tlk2::TLK2;

namespace fs = std::filesystem;

class SlotsTest : public SaveTest {
 protected:
  SlotsTest() { addManager(); }

  // Backdates the file, so tests on order or on unwanted rewrites do not depend on how finely the
  // file system stamps files created moments apart.
  void setWritten(const std::string& slotName, int minutesAgo) {
    fs::last_write_time(slotPath(slotName),
                        fs::file_time_type::clock::now() - std::chrono::minutes(minutesAgo));
  }

  // Keeps the order getSaves returns, which is what the ordering test compares.
  std::vector<std::string> listedNames() const {
    std::vector<std::string> names;
    for (const tlk2::TLK2_Save& save : TLK2::getSaves()) names.push_back(save.name);
    return names;
  }

  // Rewrites the selected slot through the storage layer, as every save does.
  void resave() const {
    tlk2::StoredDocument document =
        tlk2::StoredDocument::open("resave", manager->SelectedFilePath, tlk2::Tallykeep2::cipher(),
                                   tlk2::WorkFile(cacheDir.path().string(), 7));
    document.write();
  }

  // Adds an entry with empty lists to the selected slot, so a slot must be selected first. The
  // manager's values are not touched and nothing is captured from a scene.
  void saveMap(const std::string& mapName) const {
    tlk2::StoredDocument document =
        tlk2::StoredDocument::open("saveMap", manager->SelectedFilePath, tlk2::Tallykeep2::cipher(),
                                   tlk2::WorkFile(cacheDir.path().string(), 8));
    const std::vector<tlk2::TLK2_CustomValue> values;
    const std::vector<tlk2::TLK2_GameObject> objects;
    const std::vector<tlk2::TLK2_Transform> transforms;
    tlk2::SlotDocument::addMapEntry(document.root(), mapName, "Game", {values, objects, transforms});
    document.write();
  }

  // Folders are listed as well as files. The paths come in directory order, so two results are
  // comparable only as walks of an unchanged tree.
  std::vector<fs::path> filesBelow(const fs::path& folder) const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) files.push_back(entry.path());
    return files;
  }
};

TEST_F(SlotsTest, NoSlotIsSelectedAtStart) {
  EXPECT_FALSE(TLK2::fileSelected());
  EXPECT_EQ(TLK2::currentFileName(), "Untilted");
}

TEST_F(SlotsTest, SelectingCreatesTheSlotOnce) {
  TLK2::SelectOrCreateFile("Slot1");
  EXPECT_TRUE(fs::exists(slotPath("Slot1")));
  EXPECT_TRUE(TLK2::fileSelected());
  EXPECT_EQ(TLK2::currentFileName(), "Slot1.sav");
  EXPECT_EQ(manager->SelectedFilePath, slotPath("Slot1"));
  EXPECT_TRUE(TLK2::CheckFileExists("Slot1"));
  EXPECT_FALSE(TLK2::CheckFileExists("Slot2"));

  // With the file dated half an hour back, a second selection that rewrote it would show as a
  // changed time.
  setWritten("Slot1", 30);
  const auto written = fs::last_write_time(slotPath("Slot1"));
  log.clear();
  TLK2::SelectOrCreateFile("Slot1");
  EXPECT_EQ(fs::last_write_time(slotPath("Slot1")), written);
  EXPECT_TRUE(logTexts().empty());
}

TEST_F(SlotsTest, UntiltedIsTheOneForbiddenNameButOnlyInThatCase) {
  TLK2::SelectOrCreateFile("Untilted");
  // Fatal on a wrong count, because the next lines index the first entry.
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_EQ(log.entries()[0].level, host::LogLevel::Error);
  EXPECT_EQ(log.entries()[0].text, "This file name (Untilted) is forbidden.");
  EXPECT_FALSE(TLK2::fileSelected());
  TLK2::SelectOrCreateFile("untilted");
  EXPECT_TRUE(TLK2::fileSelected());
  EXPECT_TRUE(fs::exists(slotPath("untilted")));
  // Only selection refuses the name; a file of that name is found and deleted like any other.
  tlk2::FileText::writeOwnerOnly(slotPath("Untilted"), "x");
  EXPECT_TRUE(TLK2::CheckFileExists("Untilted"));
  TLK2::DeleteFile("Untilted");
  EXPECT_FALSE(fs::exists(slotPath("Untilted")));
  // The log is not cleared in this test: one entry is the refusal, and the calls after it add two
  // more.
  EXPECT_EQ(log.entries().size(), 3u);
}

TEST_F(SlotsTest, NamesThatWouldLeaveTheSaveFolderAreRefusedWithoutTouchingTheDisk) {
  TLK2::SelectOrCreateFile("Slot1");
  // This is the file that ../evil would reach: Saves/../evil.sav resolves to evil.sav in the data
  // folder. If the name were let through, DeleteFile would remove it and the checks at the end
  // would fail.
  const std::string outside = dataDir.path().string() + "/evil.sav";
  tlk2::FileText::writeOwnerOnly(outside, "keep");
  const auto before = filesBelow(dataDir.path());
  // The name with an embedded zero is built with an explicit length of 3; without it the string
  // would end at the zero and become the valid name x. The backslash counts as a separator here
  // too.
  for (const std::string& name :
       {std::string("../evil"), std::string("a/b"), std::string("a\\b"), std::string(""), std::string(".."),
        std::string("x\0y", 3), std::string("/tmp/evil"), std::string("."), std::string("../")}) {
    log.clear();
    TLK2::SelectOrCreateFile(name);
    TLK2::DeleteFile(name);
    EXPECT_FALSE(TLK2::CheckFileExists(name));
    // One entry from each of the three calls: selecting, deleting and checking all report the
    // name, and none of them throws.
    EXPECT_EQ(log.entries().size(), 3u) << name;
    EXPECT_EQ(log.entries()[0].level, host::LogLevel::Error);
    EXPECT_TRUE(log.entries()[0].text.starts_with("This file name (")) << log.entries()[0].text;
    // A refused name leaves the earlier selection in place.
    EXPECT_EQ(TLK2::currentFileName(), "Slot1.sav");
  }
  EXPECT_EQ(filesBelow(dataDir.path()), before);
  EXPECT_EQ(tlk2::FileText::read(outside), "keep");
}

TEST_F(SlotsTest, NamesThatStayInsideTheSaveFolderAreAccepted) {
  // Dots alone do not make a name unacceptable: none of these holds a separator, and with the
  // ending added even three dots become an ordinary file name. The last one is UTF-8 outside
  // ASCII.
  for (const std::string name : {"Chapter..2", "..hidden", "end..", "...", "Slot 1", "a.b", "caf\xc3\xa9"}) {
    SCOPED_TRACE(name);
    log.clear();
    TLK2::SelectOrCreateFile(name);
    EXPECT_EQ(TLK2::currentFileName(), name + ".sav");
    EXPECT_TRUE(fs::is_regular_file(slotPath(name)));
    EXPECT_TRUE(TLK2::CheckFileExists(name));
    TLK2::DeleteFile(name);
    EXPECT_FALSE(fs::exists(slotPath(name)));
    for (const auto& entry : log.entries()) EXPECT_NE(entry.level, host::LogLevel::Error) << entry.text;
  }
}

TEST_F(SlotsTest, SlotsAreListedNewestFirstAndReorderAfterAResave) {
  for (const char* name : {"Old", "Middle", "New"}) TLK2::SelectOrCreateFile(name);
  setWritten("Old", 30);
  setWritten("Middle", 20);
  setWritten("New", 10);
  EXPECT_EQ(listedNames(), (std::vector<std::string>{"New", "Middle", "Old"}));
  TLK2::SelectOrCreateFile("Old");
  // Writing stamps the file with the current time, which moves Old ahead of New at ten minutes
  // ago, while the other two keep their order.
  resave();
  EXPECT_EQ(listedNames(), (std::vector<std::string>{"Old", "New", "Middle"}));
}

TEST_F(SlotsTest, ListingStripsTheEndingExtensionAndKeepsOnlySlotFiles) {
  // The slot is stored as a.sav.sav, so removing just the last ending gives back the name it was
  // created with.
  TLK2::SelectOrCreateFile("a.sav");
  tlk2::FileText::writeOwnerOnly(manager->getSavesPath() + "notes.txt", "x");
  const auto saves = TLK2::getSaves();
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0].name, "a.sav");
  EXPECT_EQ(saves[0].path, slotPath("a.sav"));
}

TEST_F(SlotsTest, ThumbnailsAreListedOnlyWhenTheirFileExists) {
  TLK2::SelectOrCreateFile("Slot1");
  TLK2::SelectOrCreateFile("Slot2");
  EXPECT_FALSE(TLK2::getSaves()[0].hasThumbnail);
  fs::create_directory(manager->getSavesPath() + "Thumbnails");
  // The thumbnail is named after the slot's file, ending included, plus .png. The content is no
  // image, so the listing has to go by the file's presence.
  tlk2::FileText::writeOwnerOnly(manager->getSavesPath() + "Thumbnails/Slot1.sav.png", "png");
  // Matched by name, because both slots were created moments apart and their order is not fixed.
  for (const tlk2::TLK2_Save& save : TLK2::getSaves()) {
    EXPECT_EQ(save.hasThumbnail, save.name == "Slot1") << save.name;
    EXPECT_EQ(save.pathToThumbnail.ends_with("/Thumbnails/Slot1.sav.png"), save.name == "Slot1") << save.name;
  }
}

TEST_F(SlotsTest, AMissingSaveFolderOrAFileInItsPlaceIsAnError) {
  fs::remove_all(manager->getSavesPath());
  try {
    TLK2::getSaves();
    ADD_FAILURE() << "a missing save folder was listed";
  } catch (const tlk2::SaveFileError& error) {
    EXPECT_EQ(error.operation(), "getSaves");
    EXPECT_EQ(error.reason(), "the save folder does not exist");
  }
  // A plain file now stands where the folder was, so a check for mere existence would not be
  // enough to refuse it.
  tlk2::FileText::writeOwnerOnly(dataDir.path() / "Saves", "not a folder");
  EXPECT_THROW(TLK2::getSaves(), tlk2::SaveFileError);
}

TEST_F(SlotsTest, DeletingKeepsTheThumbnailAndTheSelection) {
  // Deleting a slot that does not exist must not throw.
  TLK2::DeleteFile("Missing");
  TLK2::SelectOrCreateFile("Slot1");
  fs::create_directory(manager->getSavesPath() + "Thumbnails");
  const std::string thumbnail = manager->getSavesPath() + "Thumbnails/Slot1.sav.png";
  tlk2::FileText::writeOwnerOnly(thumbnail, "png");
  TLK2::DeleteFile("Slot1");
  EXPECT_FALSE(fs::exists(slotPath("Slot1")));
  EXPECT_TRUE(fs::exists(thumbnail));
  // The selection still names the deleted file, so a selected slot is no proof that its file
  // exists.
  EXPECT_EQ(TLK2::currentFileName(), "Slot1.sav");
}

TEST_F(SlotsTest, MapExistenceNeedsASelectedSlot) {
  EXPECT_FALSE(TLK2::CheckIfMapExists("Farm"));
  EXPECT_EQ(logTexts(),
            std::vector<std::string>{
                "Action not allowed: Please select a file before, this action will return false."});
  TLK2::SelectOrCreateFile("Slot1");
  // Saved twice on purpose: the lookup must say yes however often the name was added.
  saveMap("Farm");
  saveMap("Farm");
  EXPECT_TRUE(TLK2::CheckIfMapExists("Farm"));
  EXPECT_FALSE(TLK2::CheckIfMapExists("Cave"));
}

TEST_F(SlotsTest, SpritesComeFromDecodedImagesOfTheirSize) {
  EXPECT_EQ(TLK2::LoadSpriteFromPath(""), nullptr);
  EXPECT_EQ(TLK2::LoadSpriteFromPath(dataDir.path().string() + "/missing.png"), nullptr);
  host::Texture picture(3, 2);
  // The marked pixel is the last column of the last row in a picture that is not square, so
  // swapped axes or flipped rows would show up below.
  picture.setPixel(2, 1, {10, 20, 30, 255});
  const std::string file = dataDir.path().string() + "/picture.png";
  host::ImageCodec::writePng(picture, file);
  const auto sprite = TLK2::LoadSpriteFromPath(file);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture()->width(), 3);
  EXPECT_EQ(sprite->texture()->height(), 2);
  EXPECT_EQ(sprite->texture()->getPixel(2, 1), (core::Rgba32{10, 20, 30, 255}));
  EXPECT_EQ(sprite->rect(), (host::Rect{0.f, 0.f, 3.f, 2.f}));
  // The pivot is a fraction of the size, so one half on both axes is the centre whatever the
  // picture measures.
  EXPECT_EQ(sprite->pivot(), (core::Vec2{0.5f, 0.5f}));
}

TEST_F(SlotsTest, ScopesKeepValuesOfTheSameNameApart) {
  TLK2::setIntGlobal("Wood", 12);
  TLK2::setStringGlobal("Name", "global");
  TLK2::setString("Name", "map");
  EXPECT_EQ(TLK2::getStringGlobal("Name"), "global");
  EXPECT_EQ(TLK2::getString("Name"), "map");
  // Wood exists only in the global scope, so the map scope answers with the default 0;
  // getValueExists tells such a default from a stored zero.
  EXPECT_EQ(TLK2::getInt("Wood"), 0);
  EXPECT_FALSE(TLK2::getValueExists("Wood"));
  EXPECT_EQ(TLK2::getTypeGlobal("Wood"), "int");
}

}  // namespace
