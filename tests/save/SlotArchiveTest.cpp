/*
 * Checks SlotArchive against the game's own manager. Both work on the same data folder and
 * storage, so a slot written by one side is read by the other, in both directions. The remaining
 * tests cover refused input, which must leave a stored slot as it was, and the leftovers and file
 * mode of an export.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "host/core/World.hpp"
#include "save/SaveError.hpp"
#include "save/SlotArchive.hpp"
#include "save/Tallykeep2.hpp"
#include "save/detail/FileText.hpp"
#include "tests/save/SaveFixture.hpp"
#include "tests/save/WriterProcesses.hpp"

namespace {

using save_tests::SaveTest;

class SlotArchiveTest : public SaveTest {
 protected:
  SlotArchiveTest() : archive(dataDir.path().string(), tlk2::Tallykeep2::Storage()) { addManager(); }

  // Each call overwrites the same in.xml, so a path returned earlier then leads to the newer text.
  std::string writeXml(const std::string& text) const {
    const std::string file = dataDir.path().string() + "/in.xml";
    tlk2::FileText::writeOwnerOnly(file, text);
    return file;
  }

  tlk2::SlotArchive archive;
};

TEST_F(SlotArchiveTest, ReadsTheSlotsTheGameWrites) {
  manager->SelectOrCreateFile("Slot1");
  EXPECT_NO_THROW(archive.verify("Slot1"));
  EXPECT_EQ(archive.decryptedSlot("Slot1"), decryptedText(slotPath("Slot1")));
  ASSERT_EQ(archive.list().size(), 1u);
  EXPECT_EQ(archive.list()[0].name, "Slot1");
}

TEST_F(SlotArchiveTest, ImportedSlotsAreWhatTheGameReads) {
  const std::string xml =
      "<TLK2><CustomValuesGL/><LastMap>Farm</LastMap><maps><Map><MapName>Farm</MapName></Map></maps></TLK2>";
  archive.importSlot(writeXml(xml), "Slot1");
  // The name exists by now, so this selects the imported slot instead of creating an empty one.
  manager->SelectOrCreateFile("Slot1");
  EXPECT_TRUE(manager->checkIfMapExists("Farm"));
  // Byte for byte the imported text: the import does not reformat it.
  EXPECT_EQ(archive.decryptedSlot("Slot1"), xml);
}

TEST_F(SlotArchiveTest, RefusesTextThatIsNotXmlAndKeepsTheSlot) {
  manager->SelectOrCreateFile("Slot1");
  const std::string before = tlk2::FileText::read(slotPath("Slot1"));
  // The maps element is never closed, so the text is not well formed.
  EXPECT_THROW(archive.importSlot(writeXml("<TLK2><maps></TLK2>"), "Slot1"), tlk2::SaveFileError);
  EXPECT_EQ(tlk2::FileText::read(slotPath("Slot1")), before);
}

TEST_F(SlotArchiveTest, VerifyFailsOnDamagedSlotsAndRefusesEscapingNames) {
  tlk2::FileText::writeOwnerOnly(slotPath("Bad"), "garbage");
  EXPECT_THROW(archive.verify("Bad"), tlk2::SaveFileError);
  EXPECT_THROW(archive.verify("../Bad"), tlk2::SaveFileError);
  // The XML is well formed here, which leaves the name as the only reason to refuse.
  EXPECT_THROW(archive.importSlot(writeXml("<TLK2/>"), "a/b"), tlk2::SaveFileError);
}

TEST_F(SlotArchiveTest, ExportRemovesWhatAKilledExportOfTheSameFileLeftAndWritesOwnerOnly) {
  manager->SelectOrCreateFile("Slot1");
  // Has to stay alive until the export is done, because its process number marks a partial file as
  // still in use.
  const save_tests::LiveProcess writer;
  const std::string gone = std::to_string(save_tests::endedProcess());
  const std::string file = dataDir.path().string() + "/slot1.xml";
  struct Planted {
    std::string file;
    bool kept;
  };
  // A leftover goes only if it carries the export's own file name and the number of a process that
  // has ended, with or without a suffix such as "-5".
  const Planted planted[] = {
      {file + ".pid" + gone + ".partial", false},
      {file + ".pid" + gone + "-5.partial", false},
      {file + ".pid" + std::to_string(writer.pid()) + ".partial", true},       // an export still running
      {dataDir.path().string() + "/other.xml.pid" + gone + ".partial", true},  // not this export's file
  };
  for (const Planted& leftover : planted) tlk2::FileText::writeOwnerOnly(leftover.file, "<TLK2>plain</TLK2>");
  archive.exportSlot("Slot1", file);
  EXPECT_EQ(tlk2::FileText::read(file), decryptedText(slotPath("Slot1")));
  for (const Planted& leftover : planted)
    EXPECT_EQ(std::filesystem::exists(leftover.file), leftover.kept) << leftover.file;
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask drops the file type bits and keeps the permissions. 0600 lets only the owner read and
  // write the exported plain text.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}  // namespace
