/*
 * Checks what starting the save manager settles: the folder and file path it takes from the packed
 * settings, the key, and which manager the static calls then use. The tests pack their settings
 * before adding a manager, because a running one keeps what it has read. Two further fixtures
 * start the manager in test file mode and send broadcasts through trees of objects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/core/Scenes.hpp"
#include "host/core/World.hpp"
#include "save/SaveError.hpp"
#include "save/TLK2.hpp"
#include "save/TLK2_ValueTransitor.hpp"
#include "save/TLK2_utilities.hpp"
#include "save/Tallykeep2.hpp"
#include "save/detail/SlotCipher.hpp"
#include "tests/save/SaveFixture.hpp"

namespace {

using save_tests::SaveTest;
using save_tests::StoreSettings;
using tlk2::Tallykeep2;
using tlk2::TLK2;

namespace fs = std::filesystem;

// Counts how often a broadcast reaches its object. The operation is found by its text name in the
// table, so a name that is not listed there never changes the count.
class Receiver : public host::Component {
 public:
  int calls = 0;
  void Ping() { ++calls; }
  const host::Operations& operations() const override {
    // The table is static, so it is built on first use and shared by every Receiver; it holds
    // member pointers and no state of one object.
    static const host::OperationTable<Receiver> table{{{"Ping", &Receiver::Ping}}};
    return table;
  }
};

using StartupTest = SaveTest;

TEST_F(StartupTest, SaveFolderFromTheSettings) {
  addManager();
  EXPECT_TRUE(fs::is_directory(dataDir.path() / "Saves"));
  EXPECT_EQ(TLK2::getSavesPath(), dataDir.path().string() + "/Saves/");
  EXPECT_EQ(manager->SaveFilePath, dataDir.path().string() + "/Saves/QuickSave.sav");
  EXPECT_TRUE(logTexts().empty());
}

// The directory name "N/A" means that no folder is made: the data directory stays empty and itself
// serves as the saves path.
TEST_F(StartupTest, NoFolderOfItsOwn) {
  StoreSettings settings;
  settings.directoryName = "N/A";
  settings.path = "game.dat";
  packStore(settings);
  addManager();
  EXPECT_TRUE(fs::is_empty(dataDir.path()));
  EXPECT_EQ(TLK2::getSavesPath(), dataDir.path().string() + "/");
  EXPECT_EQ(manager->SaveFilePath, dataDir.path().string() + "game.dat");
}

// Two switches are turned off and one is left alone, which tells copied settings from plain
// defaults.
TEST_F(StartupTest, ManagerCopiesTheSwitchesAndRegistersItself) {
  StoreSettings settings;
  settings.showDebug = false;
  settings.showErrors = false;
  packStore(settings);
  addManager(false);
  EXPECT_TRUE(manager->showMessage);
  EXPECT_FALSE(manager->showDebug);
  EXPECT_FALSE(manager->showErrors);
  EXPECT_EQ(Tallykeep2::Manager(), manager);
  EXPECT_EQ(TLK2::EncryptionKey(), settings.key);
  EXPECT_EQ(manager->CurrentGame, "Untilted");
}

// The second manager reads the new key into its own Storage, but the key used by the static calls
// stays the one taken at the first start in this world.
TEST_F(StartupTest, KeyIsTakenOncePerWorld) {
  addManager();
  StoreSettings changed;
  changed.key = std::string(16, 'n');
  packStore(changed);
  addManager();
  EXPECT_EQ(manager->Storage.EncryptionKey, changed.key);
  EXPECT_EQ(TLK2::EncryptionKey(), StoreSettings{}.key);
}

// The carrier survives the scene change while each scene brings its own manager. The same pointer
// and a count of one show that the second start found the old carrier instead of adding another.
TEST_F(StartupTest, LaterScenesFindTheCarrierAndRegisterTheirOwnManager) {
  world.scenes().add("First", [this](host::World&) { addManager(false); });
  world.scenes().add("Second", [this](host::World&) { addManager(false); });
  world.loadScene("First");
  step();
  tlk2::TLK2_ValueTransitor* carrier = TLK2::ValueTransitor();
  ASSERT_NE(carrier, nullptr);
  EXPECT_EQ(carrier->gameObject().name(), "TLK2_ValueTransitor");
  world.loadScene("Second");
  step();
  EXPECT_EQ(world.findObjectsOfType<tlk2::TLK2_ValueTransitor>().size(), 1u);
  EXPECT_EQ(TLK2::ValueTransitor(), carrier);
  EXPECT_EQ(Tallykeep2::Manager(), manager);
  EXPECT_FALSE(TLK2::fileSelected());
}

TEST_F(StartupTest, FacadeWithoutManagerIsASetupError) {
  EXPECT_THROW(TLK2::fileSelected(), tlk2::SetupError);
  EXPECT_THROW(TLK2::getIntGlobal("x"), tlk2::SetupError);
}

// A key of nine characters does not stop the manager from starting. The error comes when the slot
// is created, and it must leave neither a file on disk nor a selected slot.
TEST_F(StartupTest, AKeyOfTheWrongLengthCreatesNoSlot) {
  StoreSettings settings;
  settings.key = "too short";
  packStore(settings);
  addManager();
  EXPECT_THROW(TLK2::SelectOrCreateFile("Slot1"), tlk2::CipherError);
  EXPECT_FALSE(fs::exists(manager->getSavesPath() + "Slot1.sav"));
  EXPECT_FALSE(TLK2::fileSelected());
}

TEST_F(StartupTest, MissingSettingsAreASetupError) {
  fs::remove(contentDir.path() / "assets" / "store.xml");
  EXPECT_THROW(Tallykeep2::Storage(), tlk2::SetupError);
}

class TestFileModeTest : public SaveTest {
 protected:
  void startInTestMode(const std::string& folder, const std::string& name) {
    // The fields are set inside the construct call that adds the component, before the step, so
    // that the manager already has them when it checks the test file.
    world.construct([&] {
      manager = &world.createObject("SaveManager").addComponent<tlk2::TLK2_Manager>();
      manager->UseTestFile = true;
      manager->PersistentPath = folder;
      manager->PersistentName = name;
    });
    step();
  }
};

// The first start creates an empty file and logs that; the second finds it and logs that all is
// valid. The usual Saves folder is not made in this mode.
TEST_F(TestFileModeTest, CreatesTheTestFileInsideItsFolderThenFindsIt) {
  const std::string folder = dataDir.path().string() + "/tests";
  fs::create_directory(folder);
  startInTestMode(folder, "test.sav");
  EXPECT_EQ(manager->SaveFilePath, folder + "/test.sav");
  EXPECT_EQ(Tallykeep2::tst_filePath(), manager->SaveFilePath);
  EXPECT_TRUE(fs::exists(folder + "/test.sav"));
  EXPECT_EQ(fs::file_size(folder + "/test.sav"), 0u);
  EXPECT_FALSE(fs::exists(dataDir.path() / "Saves"));
  EXPECT_EQ(logTexts(), std::vector<std::string>{"File test.sav has been created"});
  log.clear();
  startInTestMode(folder, "test.sav");
  EXPECT_EQ(logTexts(), std::vector<std::string>{"All is valid!"});
}

// The first start fails on the folder; the second has an existing folder and so gets as far as the
// empty name.
TEST_F(TestFileModeTest, ReportsAMissingFolderOrName) {
  const std::string missing = dataDir.path().string() + "/absent";
  startInTestMode(missing, "x.sav");
  EXPECT_EQ(logTexts(), std::vector<std::string>{"Directory " + missing + " don't exists"});
  log.clear();
  startInTestMode(dataDir.path().string(), "");
  EXPECT_EQ(logTexts(), std::vector<std::string>{"You must gives a name to the file!"});
}

class BroadcastTest : public SaveTest {
 protected:
  Receiver& receiverOn(host::GameObject& object) { return object.addComponent<Receiver>(); }
};

// Two of the three broadcasts carry a known name, so each active object must count exactly 2. A
// higher count would mean that a child was reached through its root and again by itself. The
// object kept across loads is reached as well, and a name nobody has is not logged.
TEST_F(BroadcastTest, ReachesEveryActiveObjectOnceThroughItsRoot) {
  host::GameObject& root = world.createObject("Root");
  host::GameObject& child = world.createObject("Child", &root);
  host::GameObject& grandchild = world.createObject("Grandchild", &child);
  host::GameObject& off = world.createObject("Off");
  host::GameObject& offChild = world.createObject("OffChild", &off);
  host::GameObject& survivor = world.createObject("Survivor");
  world.keepAcrossLoads(survivor);
  Receiver& onRoot = receiverOn(root);
  Receiver& onChild = receiverOn(child);
  Receiver& onGrandchild = receiverOn(grandchild);
  Receiver& onOff = receiverOn(off);
  Receiver& onOffChild = receiverOn(offChild);
  Receiver& onSurvivor = receiverOn(survivor);
  // Only the parent is switched off; OffChild is passed over because of its parent.
  off.setActive(false);

  Tallykeep2::BroadcastAll("Ping");
  tlk2::TLK2_utilities::BroadcastAll("Ping");
  Tallykeep2::BroadcastAll("NobodyHasThis");
  EXPECT_EQ(onRoot.calls, 2);
  EXPECT_EQ(onChild.calls, 2);
  EXPECT_EQ(onGrandchild.calls, 2);
  EXPECT_EQ(onSurvivor.calls, 2);
  EXPECT_EQ(onOff.calls, 0);
  EXPECT_EQ(onOffChild.calls, 0);
  EXPECT_TRUE(logTexts().empty());
}

}  // namespace
