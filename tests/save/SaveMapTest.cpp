/*
 * Runs SaveGame and SaveAsMap on a scene's manager and checks what reaches the slot, the broadcast
 * messages, the log and the thumbnail. The fixture opens "Game", selects Slot1 and only then
 * clears the recorded messages and the log, so a test sees just what it causes itself. The slot is
 * read back from disk through slotRoot, not from the manager's memory. Opening a scene puts a new
 * manager behind `manager`, so a test that packs its own store settings opens "Game" and selects
 * the slot again afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/core/World.hpp"
#include "host/platform/Log.hpp"
#include "host/render/Framebuffer.hpp"
#include "host/render/Screen.hpp"
#include "host/render/Sprite.hpp"
#include "save/SaveError.hpp"
#include "save/detail/FileText.hpp"
#include "save/detail/SlotDocument.hpp"
#include "tests/save/SceneFixture.hpp"

namespace {

using save_tests::SceneTest;
using save_tests::StoreSettings;
using Strings = std::vector<std::string>;

namespace fs = std::filesystem;

class SaveMapTest : public SceneTest {
 protected:
  SaveMapTest() {
    open("Game");
    selectSlot();
    messages.clear();
    log.clear();
  }

  // Joined without a separator, so getSavesPath() has to end in one. The image keeps the slot's
  // full file name and adds its own ending: Slot1.sav becomes Slot1.sav.png.
  std::string thumbnail() const { return manager->getSavesPath() + "Thumbnails/Slot1.sav.png"; }
};

TEST_F(SaveMapTest, WithoutASlotNothingHappens) {
  // The manager built with "Other" has no slot selected. Both calls log the same refusal, and the
  // total of two lines shows that they log nothing else.
  open("Other");
  messages.clear();
  log.clear();
  manager->SaveGame("Farm");
  manager->SaveAsMap("Farm");
  EXPECT_EQ(log.count("Saving not allowed: You have to select a file before save a map inside"), 2u);
  EXPECT_EQ(logTexts().size(), 2u);
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(manager->saving);
}

TEST_F(SaveMapTest, SaveGameWritesTheMapEntryAndLastMap) {
  plantTree({1.f, 2.f, 3.f});
  step();
  manager->setInt("totalCulture", 3);
  manager->SaveGame("Farm");
  // The nodes slotRoot returns are handles into this document, so it has to outlive them.
  pugi::xml_document document;
  const pugi::xml_node root = slotRoot(document);
  EXPECT_STREQ(root.child_value("LastMap"), "Farm");
  const pugi::xml_node entry = root.child("maps").child("Map");
  EXPECT_STREQ(entry.child_value("MapName"), "Farm");
  EXPECT_STREQ(entry.child_value("Scene"), "Game");
  EXPECT_EQ(childNames(entry.child("GameObjects")), "GO");
  EXPECT_STREQ(entry.child("GameObjects").child("GO").child_value("PosY"), "2");
  EXPECT_EQ(tlk2::SlotDocument::readValue(entry.child("CustomValues").child("CU")),
            (tlk2::TLK2_CustomValue{"int", "totalCulture", "3"}));
  EXPECT_EQ(messagesOf("Game"), (Strings{"OnBeginSaving", "OnSavingFinished"}));
  const Strings texts = logTexts();
  // An assertion, because the lines below index up to texts[3].
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0], "Saving allowed: No information");
  EXPECT_EQ(texts[1], "All savable GameObjects are refered (1 / 1)");
  // The work file's number differs from run to run, so only the end of the line can be compared.
  EXPECT_TRUE(texts[2].ends_with(".xml Saved!"));
  EXPECT_EQ(texts[3], "Saved and encrypted: " + manager->SelectedFilePath);
}

TEST_F(SaveMapTest, SavingAMapThreeTimesKeepsTheLatestEntryLast) {
  for (int i = 0; i < 3; ++i) manager->SaveGame("Farm");
  pugi::xml_document document;
  const pugi::xml_node maps = slotRoot(document).child("maps");
  Strings entries;
  for (pugi::xml_node entry : maps.children()) entries.push_back(childNames(entry));
  // Each save empties the earlier "Farm" entry but leaves its Map element in place, so two
  // childless elements come before the full one.
  EXPECT_EQ(entries, (Strings{"", "", "MapName Scene CustomValues GameObjects Transforms"}));
  EXPECT_TRUE(manager->checkIfMapExists("Farm"));
}

TEST_F(SaveMapTest, GlobalValueSetOutsideAnyAnswerVanishes) {
  // Set before the save and not in answer to its information request, so the value is neither
  // written to the slot nor left in the manager.
  manager->setIntGlobal("Wood", 12);
  manager->SaveGame("Farm");
  pugi::xml_document document;
  EXPECT_FALSE(slotRoot(document).child("CustomValuesGL").first_child());
  EXPECT_FALSE(manager->getValueExistsGlobal("Wood"));
}

TEST_F(SaveMapTest, SaveAsMapLeavesLastMapGlobalsAndThumbnail) {
  StoreSettings settings;
  settings.useThumbnails = true;
  packStore(settings);
  open("Game");
  selectSlot();
  world.service<host::Screen>().setResolution(4, 4);
  manager->setIntGlobal("Wood", 12);
  manager->SaveGlobal();
  manager->SaveGame("Farm");
  // SaveGame has just written this image. With it gone, SaveAsMap would give itself away by
  // creating a new one.
  fs::remove(thumbnail());
  // A pending value that SaveAsMap must not write: the slot's section was emptied by SaveGame and
  // has to stay empty.
  manager->setIntGlobal("Wood", 5);
  Strings seen;
  // Runs while the message is being delivered, so it samples `saving` at that very moment. It can
  // be set after open() because the recorder looks the hook up at each message.
  onMessage = [&](const std::string& message) {
    seen.push_back(message + (manager->saving ? " saving" : ""));
  };
  log.clear();
  manager->SaveAsMap("Cave");
  pugi::xml_document document;
  const pugi::xml_node root = slotRoot(document);
  EXPECT_STREQ(root.child_value("LastMap"), "Farm");
  EXPECT_FALSE(root.child("CustomValuesGL").first_child());
  EXPECT_EQ(childNames(root.child("maps")), "Map Map");
  EXPECT_TRUE(manager->checkIfMapExists("Cave"));
  EXPECT_FALSE(fs::exists(thumbnail()));
  EXPECT_EQ(seen, (Strings{"OnBeginSaving saving", "OnSavingFinished saving"}));
  EXPECT_TRUE(logged("Saved and encrypted: " + manager->SaveFilePath));
  seen.clear();
  manager->SaveGame("Farm");
  // SaveGame raises `saving` only after OnBeginSaving, whereas SaveAsMap above has raised it
  // before.
  EXPECT_EQ(seen, (Strings{"OnBeginSaving", "OnSavingFinished saving"}));
}

TEST_F(SaveMapTest, SaveGameCapturesTheScreenAsThumbnail) {
  StoreSettings settings;
  settings.useThumbnails = true;
  packStore(settings);
  open("Game");
  selectSlot();
  world.service<host::Screen>().setResolution(8, 4);
  world.service<host::Framebuffer>().clear({0.f, 1.f, 0.f, 1.f});
  manager->SaveGame("Farm");
  EXPECT_EQ(manager->thumbnailPath, thumbnail());
  const auto sprite = manager->LoadSprite(thumbnail());
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture()->width(), 8);
  EXPECT_EQ(sprite->texture()->getPixel(3, 2), (core::Rgba32{0, 255, 0, 255}));
  // Same path, new picture: a sprite or file kept from the first save would still show green at
  // the second load.
  world.service<host::Framebuffer>().clear({0.f, 0.f, 1.f, 1.f});
  manager->SaveGame("Farm");
  EXPECT_EQ(manager->LoadSprite(thumbnail())->texture()->getPixel(0, 0), (core::Rgba32{0, 0, 255, 255}));
  EXPECT_TRUE(manager->getSaves().at(0).hasThumbnail);
}

TEST_F(SaveMapTest, AThumbnailThatCannotBeWrittenIsLoggedAndTheSavedSlotStands) {
  StoreSettings settings;
  settings.useThumbnails = true;
  packStore(settings);
  open("Game");
  selectSlot();
  // A file where the thumbnails' folder belongs.
  tlk2::FileText::writeOwnerOnly(manager->getSavesPath() + "Thumbnails", "not a folder");
  log.clear();
  messages.clear();
  EXPECT_NO_THROW(manager->SaveGame("Farm"));
  pugi::xml_document document;
  EXPECT_STREQ(slotRoot(document).child_value("LastMap"), "Farm");
  // Saving logs ordinary lines too, so the errors are picked out before they are counted.
  std::vector<std::string> errors;
  for (const host::CapturingLogSink::Entry& entry : log.entries())
    if (entry.level == host::LogLevel::Error) errors.push_back(entry.text);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("[TLK2] The slot is saved, its thumbnail is not: ")) << errors[0];
  EXPECT_NE(errors[0].find(thumbnail()), std::string::npos) << errors[0];
  EXPECT_EQ(manager->thumbnailPath, "");
  EXPECT_EQ(messagesOf("Game"), (Strings{"OnBeginSaving", "OnSavingFinished"}));
}

TEST_F(SaveMapTest, ASnapshotTakesNoMapSave) {
  // CompleteSave writes a snapshot, and selecting the same name afterwards picks up that file. Its
  // layout has no place for a map save, so both calls throw.
  manager->CompleteSave("Quick");
  manager->SelectOrCreateFile("Quick");
  const std::string before = tlk2::FileText::read(manager->SelectedFilePath);
  messages.clear();
  EXPECT_THROW(manager->SaveGame("Farm"), tlk2::SaveFileError);
  EXPECT_THROW(manager->SaveAsMap("Farm"), tlk2::SaveFileError);
  EXPECT_EQ(tlk2::FileText::read(manager->SelectedFilePath), before);
  EXPECT_FALSE(manager->saving);
  // One OnBeginSaving for each refused call: the failure comes after that message, and
  // OnSavingFinished is not sent.
  EXPECT_EQ(messagesOf("Game"), (Strings{"OnBeginSaving", "OnBeginSaving"}));
}

}  // namespace
