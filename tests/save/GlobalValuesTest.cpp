/*
 * Checks how the slot-scope values travel between the manager's list and the selected slot file.
 * Saves are verified by parsing the file again, not by asking the manager, while loads are
 * verified on the list itself. A message hook samples the manager's state in the middle of an
 * operation, which shows the order of messages and changes. The fixture opens a scene and selects
 * a slot first, since both operations are refused without one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "save/SaveError.hpp"
#include "save/Tallykeep2.hpp"
#include "save/detail/FileText.hpp"
#include "save/detail/SlotDocument.hpp"
#include "save/detail/StoredDocument.hpp"
#include "tests/save/SceneFixture.hpp"

namespace {

using save_tests::SceneTest;
using Strings = std::vector<std::string>;

class GlobalValuesTest : public SceneTest {
 protected:
  GlobalValuesTest() {
    open("Game");
    selectSlot();
    // Drops what opening the scene and selecting the slot produced, so that tests can compare
    // whole lists of messages and log lines.
    messages.clear();
    log.clear();
  }

  std::vector<tlk2::TLK2_CustomValue> storedGlobals() const {
    pugi::xml_document document;
    std::vector<tlk2::TLK2_CustomValue> values;
    for (pugi::xml_node record : slotRoot(document).child("CustomValuesGL").children())
      values.push_back(tlk2::SlotDocument::readValue(record));
    return values;
  }
};

// Saving twice must leave a single record: the section is replaced, not added to. Saving an
// emptied list then empties the section as well.
TEST_F(GlobalValuesTest, SaveWritesOnlyTheSlotScopeSection) {
  manager->setIntGlobal("Wood", 12);
  manager->SaveGlobal();
  manager->SaveGlobal();
  EXPECT_EQ(storedGlobals(), (std::vector<tlk2::TLK2_CustomValue>{{"int", "Wood", "12"}}));
  pugi::xml_document document;
  const pugi::xml_node root = slotRoot(document);
  EXPECT_EQ(childNames(root), "CustomValuesGL LastMap maps");
  EXPECT_FALSE(root.child("maps").first_child());
  EXPECT_EQ(messagesOf("Game"),
            (Strings{"OnBeginSaving", "OnSavingFinished", "OnBeginSaving", "OnSavingFinished"}));
  EXPECT_TRUE(logged("Saved and encrypted: " + manager->SaveFilePath));
  EXPECT_FALSE(manager->saving);
  manager->lst_CustomValues.clear();
  manager->SaveGlobal();
  EXPECT_TRUE(storedGlobals().empty());
}

TEST_F(GlobalValuesTest, SavingIsSetWhileTheSlotIsWritten) {
  Strings seen;
  // The hook runs while the message is being delivered, so it sees that the flag is still off at
  // OnBeginSaving and still on at OnSavingFinished.
  onMessage = [&](const std::string& message) {
    seen.push_back(message + (manager->saving ? " saving" : ""));
  };
  manager->SaveGlobal();
  EXPECT_EQ(seen, (Strings{"OnBeginSaving", "OnSavingFinished saving"}));
}

TEST_F(GlobalValuesTest, LoadReplacesTheListWithTheSlotValues) {
  manager->setIntGlobal("Wood", 12);
  manager->SaveGlobal();
  manager->lst_CustomValues.clear();
  // Set after the save and so absent from the file: the load has to drop it instead of merging the
  // two lists.
  manager->setIntGlobal("Stone", 3);
  messages.clear();
  log.clear();
  Strings seen;
  onMessage = [&](const std::string& message) {
    // Each entry holds the message, the current "Wood" and the time scale. "Wood" reads 0 at
    // OnLoadingBegin because the list was cleared, and 12 from the next message on, so handlers of
    // the later messages can use the loaded values.
    seen.push_back(message + " " + std::to_string(manager->getIntGlobal("Wood")) + " " +
                   std::to_string(world.time().timeScale()));
  };
  manager->LoadGlobal();
  EXPECT_EQ(manager->getIntGlobal("Wood"), 12);
  EXPECT_FALSE(manager->getValueExistsGlobal("Stone"));
  EXPECT_EQ(seen, (Strings{"OnLoadingBegin 0 1.000000", "TLK2_OnGlobalLoadingFinished 12 1.000000",
                           "OnLoadingFinished 12 1.000000"}));
  EXPECT_TRUE(logged("Loading globales values"));
}

TEST_F(GlobalValuesTest, LoadKeepsRecordsAsTheFileHoldsThem) {
  tlk2::StoredDocument document =
      tlk2::StoredDocument::open("edit", manager->SelectedFilePath, tlk2::Tallykeep2::cipher(),
                                 tlk2::WorkFile(cacheDir.path().string(), 5));
  pugi::xml_node section = document.root().child("CustomValuesGL");
  // Two records share the id "n". Loading keeps both, and the lookup answers with the later one,
  // 2. The third record has only an id, so its type and value load as empty strings.
  tlk2::SlotDocument::appendValue(section, {"int", "n", "1"});
  tlk2::SlotDocument::appendValue(section, {"int", "n", "2"});
  section.append_child("CU").append_child("id").text().set("bare");
  document.write();
  manager->LoadGlobal();
  ASSERT_EQ(manager->lst_CustomValues.size(), 3u);
  EXPECT_EQ(manager->getIntGlobal("n"), 2);
  EXPECT_EQ(manager->lst_CustomValues[2], (tlk2::TLK2_CustomValue{"", "bare", ""}));
}

TEST_F(GlobalValuesTest, WithoutASlotNothingIsReadOrWritten) {
  open("Other");
  messages.clear();
  log.clear();
  manager->setIntGlobal("Wood", 1);
  manager->LoadGlobal();
  manager->SaveGlobal();
  EXPECT_EQ(logTexts(), (Strings{"Loading not allowed: You have to select a file before load any value.",
                                 "Saving not allowed: You have to select a file before save any value."}));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(world.time().timeScale(), 1.f);
  EXPECT_EQ(manager->getIntGlobal("Wood"), 1);
}

TEST_F(GlobalValuesTest, FailedReadsRestoreTimeScaleAndSavingAndKeepTheFile) {
  // Seven characters do not make whole Base64 groups of four, so the text cannot be decoded. Both
  // operations read the file before changing anything, which leaves the list and the file as they
  // were, and neither sends its finishing message.
  tlk2::FileText::replaceAtomically(manager->SelectedFilePath, "damaged");
  manager->setIntGlobal("Wood", 12);
  EXPECT_THROW(manager->LoadGlobal(), tlk2::SaveFileError);
  EXPECT_EQ(world.time().timeScale(), 1.f);
  EXPECT_EQ(manager->getIntGlobal("Wood"), 12);
  EXPECT_THROW(manager->SaveGlobal(), tlk2::SaveFileError);
  EXPECT_FALSE(manager->saving);
  EXPECT_EQ(tlk2::FileText::read(manager->SelectedFilePath), "damaged");
  EXPECT_EQ(messagesOf("Game"), (Strings{"OnLoadingBegin", "OnBeginSaving"}));
}

}  // namespace
