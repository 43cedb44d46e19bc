/*
 * Plants hand-made slot files through the cipher and checks that reader and writer hold to the
 * same limits. The fixture selects Slot1 first, so each operation run on the manager works on the
 * file that storeSlot overwrites. Refusals must surface as save errors and leave the stored bytes
 * as they were, and a slot exactly at the nesting limit must still pass through each operation in
 * the table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "save/SaveError.hpp"
#include "save/SlotArchive.hpp"
#include "save/Tallykeep2.hpp"
#include "save/detail/FileText.hpp"
#include "save/detail/SlotDocument.hpp"
#include "tests/save/SaveFixture.hpp"

namespace {

using save_tests::SaveTest;

// Slots that no save of the game writes: nested too deep, or too large.
class SlotLimitsTest : public SaveTest {
 protected:
  SlotLimitsTest() {
    addManager();
    manager->SelectOrCreateFile("Slot1");
  }

  // A slot whose slot-scope section holds elements nested `levels` deep below the root.
  static std::string nestedSlot(int levels) {
    // With levels = 5 this leaves 3 nested elements: the root is level 1, CustomValuesGL level 2
    // and the innermost element level 5.
    const int below = levels - 2;  // the root and "CustomValuesGL" are two of the levels
    std::string xml = "<TLK2><CustomValuesGL>";
    for (int i = 0; i < below; ++i) xml += "<a>";
    for (int i = 0; i < below; ++i) xml += "</a>";
    return xml + "</CustomValuesGL><LastMap/><maps/></TLK2>";
  }

  void storeSlot(const std::string& xml) const {
    tlk2::FileText::writeOwnerOnly(slotPath("Slot1"), tlk2::Tallykeep2::Encrypt(xml));
  }
};

struct SlotOperation {
  const char* name;
  std::function<void(tlk2::TLK2_Manager&)> run;
};

const std::vector<SlotOperation>& everySlotOperation() {
  static const std::vector<SlotOperation> operations = {
      {"SaveGlobal", [](tlk2::TLK2_Manager& m) { m.SaveGlobal(); }},
      {"LoadGlobal", [](tlk2::TLK2_Manager& m) { m.LoadGlobal(); }},
      {"SaveGame", [](tlk2::TLK2_Manager& m) { m.SaveGame("Farm"); }},
      {"SaveAsMap", [](tlk2::TLK2_Manager& m) { m.SaveAsMap("Farm"); }},
      {"checkIfMapExists", [](tlk2::TLK2_Manager& m) { m.checkIfMapExists("Farm"); }},
  };
  return operations;
}

TEST_F(SlotLimitsTest, ADocumentNestedDeeperThanAnySaveIsRefusedWhenReadAndTheSlotIsKept) {
  // The first depth pins the boundary itself; the second is so deep that code recursing once per
  // level would risk running out of stack.
  for (const int levels : {tlk2::SlotDocument::kDeepestNesting + 1, 200000}) {
    storeSlot(nestedSlot(levels));
    const std::string stored = tlk2::FileText::read(slotPath("Slot1"));
    for (const SlotOperation& operation : everySlotOperation()) {
      SCOPED_TRACE(std::string(operation.name) + " at " + std::to_string(levels) + " levels");
      try {
        operation.run(*manager);
        ADD_FAILURE() << "the deep slot was accepted";
      } catch (const tlk2::SaveFileError& error) {
        EXPECT_EQ(error.reason(), "the document is nested deeper than " +
                                      std::to_string(tlk2::SlotDocument::kDeepestNesting) + " levels");
      }
      // Compared as a bool because the deep slot runs to about 1.4 million characters, which
      // EXPECT_EQ would try to print on a mismatch.
      EXPECT_TRUE(tlk2::FileText::read(slotPath("Slot1")) == stored) << "the slot changed";
    }
    const tlk2::SlotArchive archive(dataDir.path().string(), tlk2::Tallykeep2::Storage());
    EXPECT_THROW(archive.verify("Slot1"), tlk2::SaveFileError);
  }
}

TEST_F(SlotLimitsTest, ADocumentAtTheDeepestNestingIsRead) {
  storeSlot(nestedSlot(tlk2::SlotDocument::kDeepestNesting));
  // The slot is stored once, so later operations read what the earlier saves wrote; those rewrites
  // must stay within the limit too.
  for (const SlotOperation& operation : everySlotOperation()) {
    SCOPED_TRACE(operation.name);
    EXPECT_NO_THROW(operation.run(*manager));
  }
}

TEST_F(SlotLimitsTest, AWriterNeverReplacesAFileWithOneItsReaderWouldRefuse) {
  const std::string slot = slotPath("Slot1");
  const std::string stored = tlk2::FileText::read(slot);
  // Comparing the whole listing also catches a temporary file left behind by a refused write.
  const auto folderHoldsOnlyTheSlot = [&] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(manager->getSavesPath()))
      names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Slot1.sav"});
  };
  EXPECT_THROW(tlk2::FileText::replaceAtomically(slot, std::string(tlk2::FileText::kLargestFile + 1, 'x')),
               tlk2::SaveError);
  EXPECT_TRUE(tlk2::FileText::read(slot) == stored);
  folderHoldsOnlyTheSlot();

  // Three quarters of the limit in plain text is more than the limit once enciphered.
  manager->setStringGlobal("Blob", std::string(tlk2::FileText::kLargestFile / 4 * 3, 'x'));
  try {
    manager->SaveGlobal();
    ADD_FAILURE() << "a slot larger than its reader takes was written";
  } catch (const tlk2::SaveFileError& error) {
    // Only the fixed part of the message is matched, since the byte count before it depends on the
    // enciphered size.
    EXPECT_NE(error.reason().find("bytes is more than a save file holds"), std::string::npos)
        << error.reason();
  }
  EXPECT_TRUE(tlk2::FileText::read(slot) == stored);
  folderHoldsOnlyTheSlot();
  EXPECT_NO_THROW(manager->LoadGlobal());
}

}  // namespace
