/*
 * Checks that a save folder used by several processes stays whole. One test forks two children
 * that save the same slot at once and reads the result in the parent; the other plants replacement
 * files named after a live and an ended process and starts a manager to see which it removes. The
 * slot is made before any fork, so both children begin with the same folder.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "save/detail/FileText.hpp"
#include "save/detail/TextForms.hpp"
#include "tests/save/SaveFixture.hpp"
#include "tests/save/WriterProcesses.hpp"

namespace {

using save_tests::SaveTest;

namespace fs = std::filesystem;

class TwoProcessesTest : public SaveTest {
 protected:
  TwoProcessesTest() {
    addManager();
    manager->SelectOrCreateFile("Slot1");
  }

  // A child process that saves Wood = first, first + 1, ... `saves` times, each
  // time in a newly started manager (whose start sweeps the save folder), and
  // exits 0 when every save went through.
  pid_t startSaving(int first, int saves) {
    // In the parent this returns the child's id, or a negative number on failure, which the caller
    // has to check. Only the child goes on below, and it leaves by _exit so that it never runs the
    // fixture's destructors or the remaining tests.
    const pid_t child = ::fork();
    if (child != 0) return child;
    // The outcome travels in the exit status, because a failed expectation inside the child would
    // not reach the parent's test result.
    int status = 0;
    try {
      for (int wood = first; wood < first + saves; ++wood) {
        addManager();
        manager->SelectOrCreateFile("Slot1");
        manager->setIntGlobal("Wood", wood);
        manager->SaveGlobal();
        log.clear();
      }
    } catch (const std::exception& error) {
      std::fprintf(stderr, "save failed: %s\n", error.what());
      status = 1;
    }
    ::_exit(status);
  }

  // Also checks that the root has its three sections in order, so a damaged slot shows up even
  // when a number can be read from it.
  int savedWood() const {
    pugi::xml_document document;
    parse(slotPath("Slot1"), document);
    const pugi::xml_node root = document.document_element();
    EXPECT_EQ(childNames(root), "CustomValuesGL LastMap maps");
    return tlk2::TextForms::parseInteger(root.child("CustomValuesGL").child("CU").child_value("value"));
  }
};

TEST_F(TwoProcessesTest, EverySaveOfTwoProcessesAtOnceIsWholeAndTheLastWriterWins) {
  constexpr int kSaves = 60;
  const pid_t first = startSaving(1000, kSaves);
  const pid_t second = startSaving(2000, kSaves);
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  // Both children must have ended before the slot is read, or a later save could still change it.
  for (const pid_t child : {first, second}) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save of process " << child << " failed";
  }
  // Each process's last save is the last value it wrote; whichever came last is in the slot.
  const int wood = savedWood();
  // With 60 saves each, the last values are 1059 and 2059.
  EXPECT_TRUE(wood == 1000 + kSaves - 1 || wood == 2000 + kSaves - 1) << wood;
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(manager->getSavesPath()))
    left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"Slot1.sav"});
}

TEST_F(TwoProcessesTest, AStartRemovesOnlyTheReplacementsWhoseWriterIsGone) {
  // Stays alive to the end of the test, so its id still names a running process when the manager
  // sweeps.
  const save_tests::LiveProcess writer;
  const pid_t gone = save_tests::endedProcess();
  const std::string saves = manager->getSavesPath();
  fs::create_directories(saves + "Thumbnails");
  struct Planted {
    std::string file;
    bool kept;
  };
  const std::vector<Planted> planted = {
      {saves + "Slot1.sav.pid" + std::to_string(writer.pid()) + ".partial", true},
      {saves + "Slot1.sav.pid" + std::to_string(writer.pid()) + "-17.partial", true},
      {saves + "Thumbnails/Slot1.sav.png.pid" + std::to_string(writer.pid()) + ".partial", true},
      {saves + "Slot1.sav.pid" + std::to_string(gone) + ".partial", false},
      {saves + "Slot2.sav.pid" + std::to_string(gone) + "-99.partial", false},
      {saves + "Thumbnails/Slot1.sav.png.pid" + std::to_string(gone) + ".partial", false},
      // Not a replacement file of the save system: left alone.
      {saves + "notes.pid" + std::to_string(gone) + ".txt", true},
      {saves + "Slot1.sav.pidx.partial", true},
  };
  // The files must be in place before addManager, whose start does the sweep.
  for (const Planted& file : planted) tlk2::FileText::writeOwnerOnly(file.file, "<TLK2>plain text</TLK2>");
  addManager();
  for (const Planted& file : planted) EXPECT_EQ(fs::exists(file.file), file.kept) << file.file;
}

}  // namespace
