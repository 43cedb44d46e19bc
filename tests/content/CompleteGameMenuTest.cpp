/*
 * Drives the example game's menu the way a player does, through its widgets and buttons, and
 * checks the save slots on disk, the notices, the log and the active scene. Slots lie in a private
 * data folder and outlive a scene change, so a test can save in the World scene and find the slot
 * when the menu opens again. The menu's objects do not outlive it: after each load the manager has
 * to be fetched anew. The later tests put damaged or forbidden files in place and check that the
 * menu stays usable and explains what went wrong.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "content/Catalogue.hpp"
#include "host/audio/AudioSource.hpp"
#include "host/core/World.hpp"
#include "host/input/Cursor.hpp"
#include "host/platform/FolderOpener.hpp"
#include "host/platform/Log.hpp"
#include "host/render/Quality.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/Text.hpp"
#include "save/TLK2.hpp"
#include "save/TLK2_ValueTransitor.hpp"
#include "save/detail/FileText.hpp"
#include "save/detail/SaveFolder.hpp"
#include "save/game/TLK2_CG_MainMenu_Manager.hpp"
#include "save/game/TLK2_CG_MainMenu_SaveButton.hpp"
#include "save/game/TLK2_CG_Scenes.hpp"
#include "tests/support/Required.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using testing_support::componentOf;
using testing_support::objectNamed;
using tlk2::TLK2_CG_MainMenu_Manager;
using tlk2::TLK2_CG_Scenes;

// The example game's menu scene as designed, with a private data folder.
class CompleteGameMenuTest : public testing_support::WorldTest {
 protected:
  CompleteGameMenuTest() { content::registerAll(world); }

  // The reference holds until the next scene is loaded. A test that leaves the menu calls this
  // again and uses the new manager.
  TLK2_CG_MainMenu_Manager& openMenu() {
    world.loadScene(TLK2_CG_Scenes::kMenuScene);
    step(2);
    return componentOf<TLK2_CG_MainMenu_Manager>(objectNamed(world, "Main Menu Manager"));
  }

  // A slot saved from the World, as a player's game is: its last map and its thumbnail.
  void saveGameInWorld(const std::string& name) {
    // Leaves the World scene active and the new slot selected, so the menu has to be opened
    // afterwards to see the slot in its list.
    world.loadScene(TLK2_CG_Scenes::kWorldScene);
    step(2);
    tlk2::TLK2::SelectOrCreateFile(name);
    tlk2::TLK2::SaveGame(TLK2_CG_Scenes::kWorldMap);
  }

  // The menu's rows by slot name.
  std::vector<std::string> rowNames() const {
    std::vector<std::string> names;
    for (const host::GameObject* row : objectNamed(world, "Content").children()) {
      // All rows share one object name, so the slot a row stands for can only be read from its
      // "Name" text.
      EXPECT_EQ(row->name(), "SaveItem");
      names.push_back(
          componentOf<host::ui::Text>(testing_support::required(row->findChild("Name"), "Name")).text());
    }
    return names;
  }
};

TEST_F(CompleteGameMenuTest, TheSettingsSlotStartsWithQuality2AndSound015AndKeepsWhatIsSaved) {
  TLK2_CG_MainMenu_Manager& menu = openMenu();
  // The data folder starts empty; opening the menu is what creates the settings slot with its
  // default values.
  EXPECT_TRUE(std::filesystem::exists(dataDir.path() / "Saves" / "settings.sav"));
  EXPECT_EQ(menu.Quality, 2);
  EXPECT_FLOAT_EQ(menu.Sound, 0.15f);
  EXPECT_EQ(menu.DD_Quality->value(), 2);
  EXPECT_FLOAT_EQ(menu.S_Sound->value(), 0.15f);
  EXPECT_TRUE(menu.audioSit);
  EXPECT_FLOAT_EQ(tlk2::TLK2::ValueTransitor()->getFloat("GAME_SOUND"), 0.15f);
  EXPECT_EQ(world.service<host::Quality>().level(), 2);
  EXPECT_FLOAT_EQ(componentOf<host::AudioSource>(objectNamed(world, "Menu Music")).volume(), 0.15f);
  EXPECT_TRUE(world.cursor().visible());
  EXPECT_EQ(world.cursor().lockState(), host::Cursor::LockMode::None);

  // Moving the widgets applies their values at once; saving keeps them for the next menu.
  menu.S_Sound->setValue(0.6f);
  menu.DD_Quality->setValue(4);
  EXPECT_FLOAT_EQ(menu.Sound, 0.6f);
  EXPECT_FLOAT_EQ(componentOf<host::AudioSource>(objectNamed(world, "Menu Music")).volume(), 0.6f);
  EXPECT_EQ(world.service<host::Quality>().level(), 4);
  menu.saveMenuValues();
  EXPECT_FLOAT_EQ(tlk2::TLK2::ValueTransitor()->getFloat("GAME_SOUND"), 0.6f);

  // Loading the scene again builds a new menu, so 4 and 0.6 can only come from the saved slot. The
  // old reference must not be used from here on.
  TLK2_CG_MainMenu_Manager& again = openMenu();
  EXPECT_EQ(again.Quality, 4);
  EXPECT_FLOAT_EQ(again.Sound, 0.6f);
  EXPECT_EQ(again.DD_Quality->value(), 4);
}

TEST_F(CompleteGameMenuTest, ANewSlotNameMustHoldMoreThanSpacesAndDifferExactlyFromEveryListedName) {
  saveGameInWorld("Meadow");
  struct Case {
    const char* typed;
    const char* refusal;  // nullptr: accepted, the game starts in the new slot
  };
  // The comparison is exact: a different case or a space at either end makes a new name, while
  // nothing but spaces counts as empty. "settings" is refused although it has no row, because it
  // is among the known names.
  const Case cases[] = {
      {"", "File's name can't be empty."},
      {"   ", "File's name can't be empty."},
      {"Meadow", "This file alerady exists"},
      {"settings", "This file alerady exists"},
      {"meadow", nullptr},
      {" Meadow", nullptr},
      {"Meadow ", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.typed + "\"");
    // The menu is opened for each case because an accepted name leaves it for the World scene.
    // Slots made by earlier cases stay in the folder, so later names are also compared with those.
    TLK2_CG_MainMenu_Manager& menu = openMenu();
    // Cleared after the menu has opened, so that the refusal is the one line left to compare.
    log.clear();
    menu.IF_Name->setText(c.typed);
    menu.newGame();
    step();
    if (c.refusal != nullptr) {
      EXPECT_EQ(logTexts(), std::vector<std::string>{c.refusal});
      EXPECT_EQ(world.activeSceneName(), TLK2_CG_Scenes::kMenuScene);
    } else {
      EXPECT_EQ(world.activeSceneName(), TLK2_CG_Scenes::kWorldScene);
      EXPECT_EQ(tlk2::TLK2::currentFileName(), std::string(c.typed) + ".sav");
      EXPECT_TRUE(std::filesystem::exists(dataDir.path() / "Saves" / (std::string(c.typed) + ".sav")));
    }
  }
}

TEST_F(CompleteGameMenuTest, OnlySlotsWithAThumbnailGetARowAndEverySlotNameIsKnown) {
  saveGameInWorld("Meadow");
  // Selecting a name creates its slot at once, without a game being saved, so no thumbnail is
  // written and the menu gives it no row.
  tlk2::TLK2::SelectOrCreateFile("Orchard");  // a slot without a thumbnail
  TLK2_CG_MainMenu_Manager& menu = openMenu();
  EXPECT_EQ(rowNames(), std::vector<std::string>{"Meadow"});
  std::vector<std::string> known = menu.names;
  // Sorted before comparing, since the order in which a folder lists its files is not fixed.
  std::sort(known.begin(), known.end());
  EXPECT_EQ(known, (std::vector<std::string>{"Meadow", "Orchard", "settings"}));
  // One row exists at this point, so looking it up by the shared name can only find Meadow's.
  const host::GameObject& row = objectNamed(world, "SaveItem");
  EXPECT_EQ(componentOf<host::ui::Text>(*row.findChild("Path")).text(),
            (dataDir.path() / "Saves" / "Meadow.sav").string());
  EXPECT_NE(componentOf<host::ui::Image>(*row.findChild("ThumbMask/Thumbnail")).sprite, nullptr);
  EXPECT_EQ(row.transform().localScale(), core::Vec3::one());
}

TEST_F(CompleteGameMenuTest, PlayingNeedsAChosenRowThenLoadsItsSlotsLastMap) {
  TLK2_CG_MainMenu_Manager& menu = openMenu();
  log.clear();
  // With no row chosen the button only writes its message; the menu stays open.
  menu.playGame();
  EXPECT_EQ(logTexts(), std::vector<std::string>{"please select a save to load."});

  saveGameInWorld("Meadow");
  TLK2_CG_MainMenu_Manager& listed = openMenu();
  host::GameObject& row = objectNamed(world, "SaveItem");
  componentOf<tlk2::TLK2_CG_MainMenu_SaveButton>(row).selectSave();
  EXPECT_EQ(listed.SelectedSave.get(), &row);
  listed.playGame();
  // The slot is selected as soon as playGame returns, while the change of scene takes effect in
  // the frames that follow.
  EXPECT_EQ(tlk2::TLK2::currentFileName(), "Meadow.sav");
  step(2);
  EXPECT_EQ(world.activeSceneName(), TLK2_CG_Scenes::kWorldScene);
  EXPECT_TRUE(logged("Loaded in a new scene"));
}

TEST_F(CompleteGameMenuTest, ASaveFolderThatCannotBeUsedIsReportedAndTheMenuOpensWithTheDefaults) {
  // A plain file with the folder's name blocks both reading the settings and listing the slots,
  // and it must be in place before the menu opens.
  tlk2::FileText::writeOwnerOnly(dataDir.path() / "Saves", "a file where the save folder belongs");
  TLK2_CG_MainMenu_Manager& menu = openMenu();
  for (const std::string& line : logTexts()) EXPECT_FALSE(line.starts_with("Exception in ")) << line;
  EXPECT_EQ(menu.Quality, 2);
  EXPECT_FLOAT_EQ(menu.Sound, 0.15f);
  EXPECT_TRUE(menu.names.empty());
  // Two things fail, but the notice shows a single message, the one about listing. The message
  // about the settings is therefore looked for in the log.
  EXPECT_TRUE(menu.T_Notice->text().starts_with("The slots cannot be listed: ")) << menu.T_Notice->text();
  const std::vector<std::string> lines = logTexts();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.starts_with("The settings cannot be read, the defaults are used: ");
  })) << testing::PrintToString(lines);
}

TEST_F(CompleteGameMenuTest, PlayingARowWhoseSlotCannotBeSelectedKeepsTheMenuAndTellsThePlayerWhy) {
  saveGameInWorld("Meadow");
  // A slot file named as no slot may be: listed, with its thumbnail, as "Untilted".
  const auto saves = dataDir.path() / "Saves";
  // The file is copied directly because the save system refuses this name. Its picture is copied
  // too, under the slot's full file name with .png added, since a slot without one gets no row and
  // could not be chosen.
  std::filesystem::copy_file(saves / "Meadow.sav", saves / "Untilted.sav");
  std::filesystem::copy_file(saves / "Thumbnails" / "Meadow.sav.png",
                             saves / "Thumbnails" / "Untilted.sav.png");
  TLK2_CG_MainMenu_Manager& menu = openMenu();
  // Both rows are called "SaveItem", so the right one is found by the name it displays.
  host::GameObject* untilted = nullptr;
  for (host::GameObject* row : objectNamed(world, "Content").children())
    if (componentOf<host::ui::Text>(*row->findChild("Name")).text() == "Untilted") untilted = row;
  ASSERT_NE(untilted, nullptr);
  menu.selectSave(untilted);
  menu.playGame();
  step(2);
  ASSERT_EQ(world.activeSceneName(), TLK2_CG_Scenes::kMenuScene);  // else the menu is gone
  EXPECT_EQ(menu.T_Notice->text(), "This file name (Untilted) is forbidden.");
  // Opening the menu had selected the settings slot, and a failed selection must leave that one
  // current.
  EXPECT_EQ(tlk2::TLK2::currentFileName(), "settings.sav");
}

TEST_F(CompleteGameMenuTest, TheSavesFolderIsOpenedByARecordedRequest) {
  TLK2_CG_MainMenu_Manager& menu = openMenu();
  menu.openSavesFolder();
  // The host keeps a list of requested folders, so the request can be checked without a file
  // window on the screen.
  EXPECT_EQ(world.folderOpener().openedFolders(),
            std::vector<std::string>{tlk2::TLK2::getSavesPath()});
}

TEST_F(CompleteGameMenuTest, ANameTheSlotsRefuseOrCannotTakeKeepsTheMenuAndTellsThePlayerWhy) {
  struct Case {
    std::string typed;
    std::string told;  // the start of what the player is told
  };
  // With its ending the name comes to 304 characters, more than the 255 that common file systems
  // allow for one name. It breaks no rule on characters, so the failure comes only when the file
  // is created.
  const std::string tooLong(300, 'x');
  const Case cases[] = {
      {"my/slot",
       "This file name (my/slot) is refused: " + std::string(tlk2::SaveFolder::kSlotNameRule) + "."},
      {"..", "This file name (..) is refused: " + std::string(tlk2::SaveFolder::kSlotNameRule) + "."},
      {"Untilted", "This file name (Untilted) is forbidden."},
      {tooLong, "SelectOrCreateFile failed on"},  // the file system refuses to create it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TLK2_CG_MainMenu_Manager& menu = openMenu();
    // Read before the attempt and compared afterwards: a refused name must not change the settings
    // slot, which is the current one while the menu is open.
    const std::string settings = tlk2::FileText::read(dataDir.path() / "Saves" / "settings.sav");
    menu.IF_Name->setText(c.typed);
    menu.newGame();
    step(2);
    ASSERT_EQ(world.activeSceneName(), TLK2_CG_Scenes::kMenuScene);  // else the menu is gone
    ASSERT_TRUE(menu.T_Notice);
    EXPECT_TRUE(menu.T_Notice->text().starts_with(c.told)) << menu.T_Notice->text();
    EXPECT_TRUE(logged(menu.T_Notice->text()));
    // Compared inside EXPECT_TRUE, so a mismatch does not print the two whole files.
    EXPECT_TRUE(tlk2::FileText::read(dataDir.path() / "Saves" / "settings.sav") == settings);
  }
}

TEST_F(CompleteGameMenuTest, ADamagedSettingsSlotIsReportedTheDefaultsUsedAndTheSlotsStillListed) {
  saveGameInWorld("Meadow");
  const auto settingsFile = dataDir.path() / "Saves" / "settings.sav";
  // Written after Meadow was saved and before the menu opens, so only the settings are unreadable
  // and the other slot is intact.
  tlk2::FileText::writeOwnerOnly(settingsFile, "damaged");
  TLK2_CG_MainMenu_Manager& menu = openMenu();
  for (const std::string& line : logTexts()) EXPECT_FALSE(line.starts_with("Exception in ")) << line;
  EXPECT_EQ(menu.Quality, 2);
  EXPECT_FLOAT_EQ(menu.Sound, 0.15f);
  EXPECT_EQ(menu.DD_Quality->value(), 2);
  EXPECT_FLOAT_EQ(menu.S_Sound->value(), 0.15f);
  EXPECT_EQ(rowNames(), std::vector<std::string>{"Meadow"});
  ASSERT_TRUE(menu.T_Notice);
  EXPECT_TRUE(menu.T_Notice->text().starts_with("The settings cannot be read, the defaults are used: "))
      << menu.T_Notice->text();
  // The text shown to the player must also be in the log, and as an error; the same text at a
  // lower level would not count.
  bool errorLogged = false;
  for (const host::CapturingLogSink::Entry& entry : log.entries())
    errorLogged |= entry.level == host::LogLevel::Error && entry.text == menu.T_Notice->text();
  EXPECT_TRUE(errorLogged);

  // The list of known names must be filled even though the settings failed, otherwise a new game
  // could take over the existing slot Meadow.
  log.clear();
  menu.IF_Name->setText("Meadow");
  menu.newGame();
  step();
  EXPECT_EQ(logTexts(), std::vector<std::string>{"This file alerady exists"});
  ASSERT_EQ(world.activeSceneName(), TLK2_CG_Scenes::kMenuScene);  // else the menu is gone
  // Saving the menu's values must not write the defaults over a slot that could not be read: the
  // damaged content stays as it was.
  menu.saveMenuValues();
  EXPECT_EQ(tlk2::FileText::read(settingsFile), "damaged");
}

}  // namespace
