#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <pugixml.hpp>
#include <random>
#include <string>
#include <thread>

#include "host/core/World.hpp"
#include "save/detail/TextForms.hpp"
#include "tests/save/SaveFixture.hpp"

namespace {

using save_tests::SaveTest;

namespace fs = std::filesystem;

// A child process saves the slot in a loop and is killed at a random moment,
// over and over: the slot must always decrypt to one of the documents it
// saved, and the next start must leave no plain text behind.
class KillTest : public SaveTest {
 protected:
  KillTest() {
    addManager();
    manager->SelectOrCreateFile("Slot1");
  }

  // Saves Wood = first, first + 1, ... until killed.
  [[noreturn]] void saveForever(int first) {
    for (int wood = first;; ++wood) {
      manager->setIntGlobal("Wood", wood);
      manager->SaveGlobal();
      log.clear();
    }
  }

  // The value of Wood in the slot, after checking the slot is a whole slot document.
  int savedWood() const {
    pugi::xml_document document;
    parse(slotPath("Slot1"), document);
    const pugi::xml_node root = document.document_element();
    EXPECT_EQ(childNames(root), "CustomValuesGL LastMap maps");
    const pugi::xml_node record = root.child("CustomValuesGL").child("CU");
    if (!record) return 0;
    EXPECT_STREQ(record.child_value("id"), "Wood");
    EXPECT_STREQ(record.child_value("type"), "int");
    return tlk2::TextForms::parseInteger(record.child_value("value"));
  }

  std::vector<std::string> plainTextLeft() const {
    std::vector<std::string> found;
    if (!fs::exists(cacheDir.path())) return found;
    for (const auto& entry : fs::directory_iterator(cacheDir.path())) found.push_back(entry.path().string());
    return found;
  }
};

TEST_F(KillTest, AKilledSaveLeavesAWholeSlotAndTheNextStartRemovesItsPlainText) {
  std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<int> delayMicroseconds(0, 30000);
  int wood = 0;
  for (int kill = 0; kill < 40; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) saveForever(wood + 1);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";
    SCOPED_TRACE("kill " + std::to_string(kill));
    const int saved = savedWood();
    EXPECT_GE(saved, wood);  // a save once complete is never undone
    wood = saved;
    addManager();
    EXPECT_TRUE(plainTextLeft().empty()) << testing::PrintToString(plainTextLeft());
    manager->SelectOrCreateFile("Slot1");
  }
  EXPECT_GT(wood, 0) << "no save completed before a kill";
}

}  // namespace
