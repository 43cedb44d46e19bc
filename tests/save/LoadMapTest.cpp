/*
 * Tests loading a saved map through the save manager, from the load call to the restored scene. A
 * typical test saves the scene Other or writes a slot document by hand, opens Game, selects the
 * slot and calls a load method. That call logs, sends its first messages and asks for the scene;
 * step() then carries out the scene change and the restore, so checks on the new scene must follow
 * it. OverrideLoad differs: it creates its objects in the running scene without a step. Other
 * restores put saved objects under LoadedObjects, and a finished one leaves no TLK2_Loader object
 * behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Euler.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/render/Renderer.hpp"
#include "save/TLK2_TransformListener.hpp"
#include "save/TLK2_ValueTransitor.hpp"
#include "save/Tallykeep2.hpp"
#include "save/detail/FileText.hpp"
#include "tests/save/SceneFixture.hpp"
#include "tests/support/Required.hpp"

namespace {

using save_tests::SceneTest;
using save_tests::WoodKeeper;
using Strings = std::vector<std::string>;

// Gives Game and Other the same content. A test that needs another layout replaces the sceneExtras
// entry before that scene is opened or loaded.
class LoadMapTest : public SceneTest {
 protected:
  LoadMapTest() {
    for (const char* scene : {"Game", "Other"}) {
      sceneExtras[scene] = [this](host::World& w) {
        w.createObject("Keeper").addComponent<WoodKeeper>();
        host::GameObject& pivot = w.createObject("Pivot");
        // The offset makes local and world positions differ for the doors below: a door at world x
        // = 2 has local x = 2 - 5 = -3. A restore that mixes up the two terms therefore shows.
        pivot.transform().setPosition({5.f, 0.f, 0.f});
        for (const char* name : {"Door", "SecondDoor"}) {
          host::GameObject& door = w.createObject(name, &pivot);
          // Both doors carry the same id on purpose, so that one saved placement has to reach two
          // listeners.
          door.addComponent<tlk2::TLK2_TransformListener>().id = "door1";
        }
      };
    }
  }

  // Saves the map "World" in the scene Other with two trees and a moved door.
  void saveWorldInOther() {
    open("Other");
    selectSlot();
    // The 0.5 channels do not fit a byte exactly (0.5 * 255 = 127.5), so this colour comes back as
    // 128 / 255 and the tests expect that value.
    host::GameObject& tree = plantTree({1.5f, 0.f, -3.25f}, {1.f, 0.5f, 0.f, 0.5f});
    tree.setName("Tree 1");
    tree.transform().setRotation(core::eulerToQuat(0.f, 90.f, 0.f));
    tree.transform().setLocalScale({2.f, 3.f, 4.f});
    plantTree({7.f, 8.f, 9.f}).setName("Tree 2");
    world.find("Door")->transform().setPosition({2.f, 0.f, 4.f});
    world.find("Door")->transform().setRotation(core::eulerToQuat(0.f, 180.f, 0.f));
    // With SecondDoor inactive from before the step, Door is the one active listener for "door1"
    // when the map is saved. The placement in the file is then Door's, and SecondDoor, left at the
    // pivot, must move to it on load.
    world.find("SecondDoor")->setActive(false);
    step();
    // Belongs to the map's own values, unlike Wood, which is read back through getIntGlobal. The
    // pair lets tests tell which of the two scopes a load restored.
    manager->setInt("totalCulture", 3);
    manager->SaveGame("World");
  }

  // Replaces the file of the selected slot with an encrypted hand-made document. Call it after
  // selectSlot(), because the path comes from the manager's current selection.
  void writeSlot(const std::string& xml) const {
    tlk2::FileText::replaceAtomically(manager->SelectedFilePath, tlk2::Tallykeep2::Encrypt(xml));
  }

  // Null when no restore has made the container, so tests assert on it before they read the
  // children.
  host::GameObject* loadedObjects() const { return world.find("LoadedObjects"); }
};

// Follows a whole LoadGame: the state right after the call, the messages in the new scene, both
// value scopes, and then objects and doors.
TEST_F(LoadMapTest, LoadGameRestoresTheLastMapInItsScene) {
  saveWorldInOther();
  open("Game");
  selectSlot();
  messages.clear();
  log.clear();
  manager->LoadGame();
  // Checked before the step: Game is still the active scene and has heard nothing but the start of
  // the load.
  EXPECT_EQ(messagesOf("Game"), Strings{"OnLoadingBegin"});
  EXPECT_EQ(logTexts(), (Strings{"Loading allowed: No more information", "Loading the scene"}));
  step();
  EXPECT_EQ(world.activeSceneName(), "Other");
  // The order matters as well as the names: the global values are announced before the map.
  // LoadAsMap on the same map sends Other a single OnLoadingFinished, so this longer list is
  // particular to LoadGame.
  EXPECT_EQ(messagesOf("Other"), (Strings{"OnLoadingBegin", "TLK2_OnGlobalLoadingFinished",
                                          "OnLoadingFinished", "OnLoadingFinished"}));
  EXPECT_EQ(manager->CurrentGame, "Slot1.sav");
  EXPECT_EQ(manager->getIntGlobal("Wood"), 7);
  EXPECT_EQ(manager->getInt("totalCulture"), 3);
  EXPECT_TRUE(logged("Loaded in a new scene"));
  // Game time must run at normal speed again once the restore is over, also after a restore that
  // fails.
  EXPECT_EQ(world.time().timeScale(), 1.f);
  EXPECT_EQ(world.find("TLK2_Loader"), nullptr);

  ASSERT_NE(loadedObjects(), nullptr);
  ASSERT_EQ(loadedObjects()->childCount(), 2u);
  // Children are expected in the order the trees were planted, so index 0 is "Tree 1".
  const host::GameObject& first = *loadedObjects()->child(0);
  EXPECT_EQ(first.name(), "Tree 1");
  EXPECT_EQ(first.transform().position(), (core::Vec3{1.5f, 0.f, -3.25f}));
  EXPECT_NEAR(first.transform().eulerAngles().y, 90.f, 1e-3f);
  EXPECT_EQ(first.transform().localScale(), (core::Vec3{2.f, 3.f, 4.f}));
  EXPECT_EQ(first.getComponent<host::Renderer>()->material()->color(),
            (core::RgbaF{1.f, 128.f / 255.f, 0.f, 128.f / 255.f}));
  EXPECT_EQ(loadedObjects()->child(1)->name(), "Tree 2");
  for (const char* door : {"Door", "SecondDoor"}) {
    EXPECT_NEAR(world.find(door)->transform().position().x, 2.f, 1e-4f) << door;
    EXPECT_NEAR(world.find(door)->transform().eulerAngles().y, 180.f, 1e-3f) << door;
  }
  // The listener count is read one frame after the restore; it covers the two trees and not the
  // doors.
  step();
  EXPECT_EQ(manager->ListenedGameobjects, 2);
}

// The scene is chosen from the slot as LoadGame read it; the restore in that
// scene and its slot-scope values come from the same reading, even when the
// file changes before the new level is loaded.
TEST_F(LoadMapTest, LoadGameRestoresTheSlotAsItWasWhenTheLoadBegan) {
  saveWorldInOther();
  open("Game");
  selectSlot();
  manager->LoadGame();
  // The new text still names World in Other but holds no Wood, no totalCulture and no objects. A
  // second reading of the file during the step would therefore fail the checks on 7, 3 and the two
  // children.
  writeSlot(
      "<TLK2><CustomValuesGL/><LastMap>World</LastMap><maps><Map><MapName>World</MapName>"
      "<Scene>Other</Scene><GameObjects/></Map></maps></TLK2>");
  step();
  EXPECT_EQ(world.activeSceneName(), "Other");
  EXPECT_EQ(manager->getIntGlobal("Wood"), 7);
  EXPECT_EQ(manager->getInt("totalCulture"), 3);
  ASSERT_NE(loadedObjects(), nullptr);
  EXPECT_EQ(loadedObjects()->childCount(), 2u);
}

// A slot of the form the save system writes is read without a tree; every
// other form of the same content (a "LastMap" after the maps, comments,
// CDATA, attributes, a declaration, character references) restores the same.
TEST_F(LoadMapTest, EveryFormOfTheSameSlotRestoresTheSame) {
  // Builds one document from four varying parts. The map Rock comes first and names the scene
  // Game, so taking the first map instead of the one in LastMap would show. The record text opens
  // the first GO tag and may carry an attribute. Fixed oddities are in there too: white space
  // between tags, " 0" with a leading space, and two ObjName fields in the second object, of which
  // the later one wins.
  const auto slot = [](const std::string& start, const std::string& firstName, const std::string& record,
                       const std::string& lastMapAfter) {
    // An empty lastMapAfter puts LastMap in its usual place before the maps; otherwise it appears
    // once, after them.
    return start + "<TLK2><CustomValuesGL><CU><id>Wood</id><type>int</type><value>7</value></CU></CustomValuesGL>" +
           (lastMapAfter.empty() ? "<LastMap>World</LastMap>" : "") +
           "<maps><Map><MapName>Rock</MapName><Scene>Game</Scene><GameObjects><GO><RscName>Tree</RscName>"
           "<ObjName>Rock tree</ObjName></GO></GameObjects></Map>\n"
           "<Map>\n\t<MapName>World</MapName><Scene>Other</Scene><CustomValues><CU><id>totalCulture</id>"
           "<type>int</type><value>3</value></CU></CustomValues><GameObjects>\n\t\t<" +
           record + "><ID>0</ID><RscName>Tree</RscName><PosX>1.5</PosX><PosY> 0</PosY><PosZ>-3.25</PosZ><ObjName>" +
           firstName +
           "</ObjName><MaterialColor>FF800080</MaterialColor></GO><GO><ID>1</ID><RscName>Tree</RscName>"
           "<PosX>7</PosX><ObjName>Tree 2</ObjName><ObjName>Tree &lt;2&gt;</ObjName></GO></GameObjects>"
           "<Transforms><IG_TR><ID>door1</ID><LocPos>False</LocPos><PosX>2</PosX><PosY>0</PosY><PosZ>4</PosZ>"
           "</IG_TR></Transforms></Map></maps>" +
           lastMapAfter + "</TLK2>\n";
  };
  // The name is "Tree & 1" in each row, written in different ways: &amp;, decimal 38 and
  // hexadecimal 26 stand for the same character, and CDATA holds it unescaped.
  const struct {
    const char* form;
    std::string xml;
  } forms[] = {
      {"as the save system writes it", slot("", "Tree &amp; 1", "GO", "")},
      {"the last map named after the maps", slot("", "Tree &amp; 1", "GO", "<LastMap>World</LastMap>")},
      {"character references", slot("", "Tree &#38; 1", "GO", "")},
      {"a hexadecimal character reference", slot("", "Tree &#x26; 1", "GO", "")},
      {"a declaration", slot("<?xml version=\"1.0\"?>", "Tree &amp; 1", "GO", "")},
      {"a comment", slot("<!-- kept by hand -->", "Tree &amp; 1", "GO", "")},
      {"CDATA", slot("", "<![CDATA[Tree & 1]]>", "GO", "")},
      {"an attribute", slot("", "Tree &amp; 1", "GO kind=\"tree\"", "")},
      {"an attribute and the last map after the maps",
       slot("", "Tree &amp; 1", "GO kind=\"tree\"", "<LastMap>World</LastMap>")},
  };
  for (const auto& form : forms) {
    SCOPED_TRACE(form.form);
    // Starting again from Game makes the later check on Other meaningful, since the round before
    // ended in Other.
    open("Game");
    selectSlot();
    writeSlot(form.xml);
    manager->LoadGame();
    step();
    ASSERT_EQ(world.activeSceneName(), "Other");
    EXPECT_EQ(manager->getIntGlobal("Wood"), 7);
    EXPECT_EQ(manager->getInt("totalCulture"), 3);
    ASSERT_NE(loadedObjects(), nullptr);
    ASSERT_EQ(loadedObjects()->childCount(), 2u);
    const host::GameObject& first = *loadedObjects()->child(0);
    EXPECT_EQ(first.name(), "Tree & 1");
    EXPECT_EQ(first.transform().position(), (core::Vec3{1.5f, 0.f, -3.25f}));
    // FF800080 is read as red, green, blue, alpha: 255, 128, 0 and 128, each divided by 255.
    EXPECT_EQ(first.getComponent<host::Renderer>()->material()->color(),
              (core::RgbaF{1.f, 128.f / 255.f, 0.f, 128.f / 255.f}));
    EXPECT_EQ(loadedObjects()->child(1)->name(), "Tree <2>");
    EXPECT_NEAR(world.find("Door")->transform().position().x, 2.f, 1e-4f);
    EXPECT_EQ(world.find("TLK2_Loader"), nullptr);
  }
}

// LoadAsMap restores the map alone: Other gets no message about global values, and Wood does not
// exist there afterwards although the slot file holds it.
TEST_F(LoadMapTest, LoadAsMapRestoresWithoutReadingGlobalsAgain) {
  saveWorldInOther();
  open("Game");
  selectSlot();
  messages.clear();
  manager->LoadAsMap("World");
  step();
  EXPECT_EQ(messagesOf("Game"), Strings{"OnLoadingBegin"});
  EXPECT_EQ(messagesOf("Other"), Strings{"OnLoadingFinished"});
  EXPECT_FALSE(manager->getValueExistsGlobal("Wood"));
  EXPECT_EQ(loadedObjects()->childCount(), 2u);
}

// The slot is still selected from the save, so the call gets as far as looking for the map. It
// must give up before it sends a message, asks for a scene or creates a loader.
TEST_F(LoadMapTest, MissingMapIsReportedAndNothingLoads) {
  saveWorldInOther();
  messages.clear();
  log.clear();
  manager->LoadAsMap("RockWorld");
  EXPECT_TRUE(logged("[TLK2] Can't find the map: RockWorld in the file: Slot1.sav"));
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(world.sceneLoadPending());
  EXPECT_EQ(world.find("TLK2_Loader"), nullptr);
}

TEST_F(LoadMapTest, LoadsNeedASelectedSlot) {
  open("Game");
  manager->LoadGame();
  manager->LoadAsMap("World");
  // One refusal for each of the two calls above.
  EXPECT_EQ(log.count("Loading not allowed: You have to select a file before load a map from"), 2u);
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(world.sceneLoadPending());
}

// The slot does hold a map for Other with objects and totalCulture, so their absence after the
// step shows that newGame selected the slot and restored nothing.
TEST_F(LoadMapTest, NewGameOnlySelectsTheSlotInTheNewScene) {
  saveWorldInOther();
  open("Game");
  selectSlot();
  messages.clear();
  manager->newGame("Other");
  step();
  EXPECT_EQ(world.activeSceneName(), "Other");
  EXPECT_EQ(manager->CurrentGame, "Slot1.sav");
  EXPECT_EQ(loadedObjects(), nullptr);
  EXPECT_FALSE(manager->getValueExists("totalCulture"));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(world.find("TLK2_Loader"), nullptr);
}

// Without a selection CurrentGame stays "Untilted". That name is tried in the new scene and
// refused, which the log shows.
TEST_F(LoadMapTest, NewGameWithoutSlotLeavesTheNewSceneWithoutOne) {
  open("Game");
  manager->LoadScene("Other");
  step();
  EXPECT_TRUE(logged("This file name (Untilted) is forbidden."));
  EXPECT_EQ(manager->CurrentGame, "Untilted");
}

// Nothing has been saved to this slot, so there is no last map to open. The loader object stays in
// the world here, unlike after a finished load.
TEST_F(LoadMapTest, EmptyLastMapLoadsNothingAndTheLoaderWaits) {
  open("Game");
  selectSlot();
  manager->LoadGame();
  EXPECT_TRUE(logged("Loading the scene"));
  step();
  EXPECT_FALSE(world.sceneLoadPending());
  EXPECT_NE(world.find("TLK2_Loader"), nullptr);
}

TEST_F(LoadMapTest, UnusableObjectEntriesAreSkippedAndTheRestoreFinishes) {
  open("Game");
  selectSlot();
  // One good object comes first, then one with PosX ahead of RscName and one with an unknown
  // template. Of the two placements, one is empty and the other has an id that no listener
  // carries. Just the first object may appear, and the rest must not stop the restore.
  writeSlot(
      "<TLK2><CustomValuesGL/><LastMap>World</LastMap><maps><Map><MapName>World</MapName><Scene>Other</Scene>"
      "<GameObjects>"
      "<GO><ID>0</ID><RscName>Tree</RscName><PosX>1</PosX><ObjName>Kept</ObjName></GO>"
      "<GO><PosX>1</PosX><RscName>Tree</RscName></GO>"
      "<GO><ID>2</ID><RscName>Missing</RscName><PosX>1</PosX></GO>"
      "</GameObjects><Transforms><IG_TR/><IG_TR><ID>nobody</ID><PosX>3</PosX></IG_TR></Transforms>"
      "</Map></maps></TLK2>");
  messages.clear();
  manager->LoadAsMap("World");
  step();
  const host::GameObject& container = testing_support::objectNamed(world, "LoadedObjects");
  ASSERT_EQ(container.childCount(), 1u);
  const host::GameObject& kept = testing_support::required(container.child(0), "loaded object");
  EXPECT_EQ(kept.name(), "Kept");
  // The entry has no MaterialColor, so the tree keeps the colour it was created with.
  EXPECT_EQ(testing_support::componentOf<host::Renderer>(kept).material()->color(),
            (core::RgbaF{0.5f, 0.25f, 0.f, 1.f}));
  EXPECT_TRUE(logged("[TLK2] A saved object is skipped: its \"RscName\" must come before its other fields"));
  EXPECT_TRUE(logged("[TLK2] A saved object is skipped: there is no object template named \"Missing\""));
  EXPECT_EQ(world.time().timeScale(), 1.f);
  EXPECT_EQ(world.find("TLK2_Loader"), nullptr);
  EXPECT_EQ(messagesOf("Other"), Strings{"OnLoadingFinished"});
}

// A number that cannot be read ends the restore, unlike the skipped entries in the test above. The
// error must name the slot file, and time must run again.
TEST_F(LoadMapTest, AnUnreadableNumberFailsTheRestoreButTheGameRuns) {
  open("Game");
  selectSlot();
  writeSlot(
      "<TLK2><CustomValuesGL/><LastMap/><maps><Map><MapName>World</MapName><Scene>Other</Scene><GameObjects>"
      "<GO><RscName>Tree</RscName><PosX>far</PosX></GO></GameObjects></Map></maps></TLK2>");
  manager->LoadAsMap("World");
  step();
  bool reported = false;
  for (const auto& entry : log.entries())
    reported = reported ||
               (entry.level == host::LogLevel::Error &&
                entry.text.find("TLK2_Loader failed on \"" + manager->SelectedFilePath) != std::string::npos);
  EXPECT_TRUE(reported) << testing::PrintToString(logTexts());
  EXPECT_EQ(world.time().timeScale(), 1.f);
  // After a failure the loader's absence is checked one frame later than after a successful
  // restore.
  step();
  EXPECT_EQ(world.find("TLK2_Loader"), nullptr);
}

// The name holds ".sav" inside itself. Cutting that text out wherever it occurs would turn
// "my.save.sav" into "mye", which is why the last check looks for a slot of that name.
TEST_F(LoadMapTest, ASlotWhoseNameHoldsTheExtensionIsSelectedAgainAfterTheLoad) {
  open("Other");
  selectSlot("my.save");
  manager->SaveGame("World");
  open("Game");
  selectSlot("my.save");
  manager->LoadGame();
  step();
  EXPECT_EQ(world.activeSceneName(), "Other");
  EXPECT_EQ(manager->CurrentGame, "my.save.sav");
  EXPECT_EQ(manager->SelectedFilePath, slotPath("my.save"));
  EXPECT_FALSE(std::filesystem::exists(slotPath("mye")));
}

TEST_F(LoadMapTest, AWorldTermsScaleKeepsItsSizeOverSavesAndLoadsUnderAScaledParent) {
  sceneExtras["Other"] = [](host::World& w) {
    host::GameObject& parent = w.createObject("Parent");
    parent.transform().setLocalScale({2.f, 2.f, 2.f});
    host::GameObject& door = w.createObject("Door", &parent);
    door.transform().setLocalScale({1.f, 1.5f, 1.f});
    door.addComponent<tlk2::TLK2_TransformListener>().id = "door1";
  };
  open("Other");
  selectSlot();
  // Repeating shows drift. The door's world scale on y is 1.5 * 2 = 3; if that were put back as a
  // local scale, the world scale would be 6 after one round and 12 after two.
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    manager->SaveGame("World");
    manager->LoadGame();
    step();
    EXPECT_EQ(world.find("Door")->transform().localScale(), (core::Vec3{1.f, 1.5f, 1.f}));
    EXPECT_EQ(world.find("Door")->transform().lossyScale(), (core::Vec3{2.f, 3.f, 2.f}));
  }
}

TEST_F(LoadMapTest, AWorldTermsScaleIsDividedPerAxisAndAZeroParentAxisKeepsTheLocalScale) {
  sceneExtras["Other"] = [](host::World& w) {
    host::GameObject& parent = w.createObject("Parent");
    parent.transform().setLocalScale({2.f, 0.f, 4.f});
    host::GameObject& door = w.createObject("Door", &parent);
    door.transform().setLocalScale({1.f, 5.f, 1.f});
    door.addComponent<tlk2::TLK2_TransformListener>().id = "door1";
  };
  open("Game");
  selectSlot();
  writeSlot(
      "<TLK2><CustomValuesGL/><LastMap/><maps><Map><MapName>World</MapName><Scene>Other</Scene><Transforms>"
      "<IG_TR><ID>door1</ID><LocScale>False</LocScale><ScaleX>4</ScaleX><ScaleY>6</ScaleY><ScaleZ>8</ScaleZ>"
      "</IG_TR></Transforms></Map></maps></TLK2>");
  manager->LoadAsMap("World");
  step();
  // World scale divided by the parent's: 4 / 2 = 2 on x and 8 / 4 = 2 on z. The parent's y is 0,
  // so no division is possible and the door keeps its own 5 instead of the saved 6.
  EXPECT_EQ(world.find("Door")->transform().localScale(), (core::Vec3{2.f, 5.f, 2.f}));
}

TEST_F(LoadMapTest, PlacementsRestoreLocalOrWorldTerms) {
  open("Game");
  selectSlot();
  writeSlot(
      "<TLK2><CustomValuesGL/><LastMap/><maps><Map><MapName>World</MapName><Scene>Other</Scene><Transforms>"
      "<IG_TR><ID>door1</ID><LocPos>True</LocPos><PosX>1</PosX><PosY>0</PosY><PosZ>0</PosZ><LocRot>True</"
      "LocRot>"
      "<RotX>0</RotX><RotY>90</RotY><RotZ>0</RotZ><LocScale>False</LocScale><ScaleX>2</ScaleX><ScaleY>2</"
      "ScaleY>"
      "<ScaleZ>2</ScaleZ></IG_TR></Transforms></Map></maps></TLK2>");
  manager->LoadAsMap("World");
  step();
  for (const char* door : {"Door", "SecondDoor"}) {
    const host::GameObject& object = testing_support::objectNamed(world, door);
    // The saved position is local, so x = 1 under the pivot at 5 gives world x = 6. Read as a
    // world position it would stay 1.
    EXPECT_EQ(object.transform().position(), (core::Vec3{6.f, 0.f, 0.f})) << door;
    EXPECT_EQ(object.transform().localScale(), (core::Vec3{2.f, 2.f, 2.f})) << door;
    EXPECT_NEAR(object.transform().localEulerAngles().y, 90.f, 1e-3f) << door;
    // The record's LocPos must end up in the listener too, not just steer this one restore.
    EXPECT_TRUE(testing_support::componentOf<tlk2::TLK2_TransformListener>(object).pos_local) << door;
  }
}

TEST_F(LoadMapTest, OverrideLoadCreatesEveryMapsObjectsAtTheRoot) {
  open("Game");
  // Written straight to SaveFilePath because no slot is selected and OverrideLoad reads that file.
  // The maps name no scene, as none is opened.
  tlk2::FileText::replaceAtomically(
      manager->SaveFilePath,
      tlk2::Tallykeep2::Encrypt(
          "<TLK2><maps>"
          "<Map><MapName>A</MapName><GameObjects><GO><RscName>Tree</RscName><ObjName>a</ObjName>"
          "</GO></GameObjects></Map>"
          "<Map><MapName>B</MapName><GameObjects><GO><RscName>Tree</RscName><ObjName>b</ObjName>"
          "</GO></GameObjects></Map></maps></TLK2>"));
  log.clear();
  manager->OverrideLoad();
  for (const char* name : {"a", "b"}) {
    ASSERT_NE(world.find(name), nullptr) << name;
    EXPECT_EQ(world.find(name)->parent(), nullptr) << name;
  }
  EXPECT_EQ(loadedObjects(), nullptr);
  EXPECT_EQ(logTexts(), Strings{"Loaded in the actual scene"});
  EXPECT_TRUE(messages.empty());
}

// A complete save brings its own scene but belongs to no slot. CurrentGame must stay "Untilted",
// and the new scene must not try to select a slot with an empty name.
TEST_F(LoadMapTest, CompleteLoadOpensTheSnapshotSceneWithoutSelectingASlot) {
  open("Other");
  plantTree({1.f, 0.f, 0.f});
  step();
  manager->CompleteSave("QuickSave");
  open("Game");
  log.clear();
  messages.clear();
  manager->CompleteLoad(manager->SaveFilePath);
  EXPECT_TRUE(logged("Loading the scene"));
  step();
  EXPECT_EQ(world.activeSceneName(), "Other");
  EXPECT_EQ(manager->CurrentGame, "Untilted");
  EXPECT_FALSE(logged("This file name () is forbidden."));
  EXPECT_EQ(messagesOf("Other"), Strings{"OnLoadingFinished"});
  EXPECT_EQ(world.find("TLK2_Loader"), nullptr);
}

TEST_F(LoadMapTest, ValuesAreCarriedAcrossASceneLoad) {
  open("Game");
  tlk2::TLK2_ValueTransitor& carrier = *tlk2::Tallykeep2::ValueTransitor();
  EXPECT_TRUE(carrier.firstLoad);
  carrier.setFloat("GAME_SOUND", 0.5f);
  open("Other");
  // Asserted before the reads below: they go through the reference taken in the first scene, which
  // is valid only if the same object lived through the scene change.
  ASSERT_EQ(tlk2::Tallykeep2::ValueTransitor(), &carrier);
  EXPECT_EQ(carrier.getFloat("GAME_SOUND"), 0.5f);
  EXPECT_FALSE(carrier.firstLoad);
}

}  // namespace
