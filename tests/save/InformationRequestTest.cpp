/*
 * Checks the request that asks the listeners in a scene to describe themselves, and the snapshot
 * that CompleteSave writes from the answers. Answers collect in the manager's lists and are
 * compared with the number of listeners counted so far; the snapshot is written when the two
 * agree. Counting happens on a frame step, so most tests plant objects, call step() and only then
 * make the request. Values kept by components are gathered by the same request.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Euler.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/render/Renderer.hpp"
#include "save/SaveError.hpp"
#include "save/TLK2_TransformListener.hpp"
#include "save/Tallykeep2.hpp"
#include "save/detail/SlotDocument.hpp"
#include "tests/save/SceneFixture.hpp"

namespace {

using save_tests::SceneTest;
using save_tests::WoodKeeper;
using Strings = std::vector<std::string>;

namespace fs = std::filesystem;

class InformationRequestTest : public SceneTest {
 protected:
  InformationRequestTest() { open("Game"); }

  // Builds a child with a fixed local placement under a parent placed by the caller, so that world
  // and local terms differ whenever the parent is moved or scaled.
  tlk2::TLK2_TransformListener& listenedChild(const core::Vec3& parentPosition,
                                              const core::Vec3& parentScale) {
    host::GameObject& parent = world.createObject("Parent");
    parent.transform().setPosition(parentPosition);
    parent.transform().setLocalScale(parentScale);
    host::GameObject& child = world.createObject("Child", &parent);
    child.transform().setLocalPosition({1.f, 0.f, 0.f});
    child.transform().setLocalScale({1.f, 3.f, 1.f});
    auto& listener = child.addComponent<tlk2::TLK2_TransformListener>();
    listener.id = "door1";
    return listener;
  }
};

TEST_F(InformationRequestTest, EmptySceneAnswersZeroOfZero) {
  manager->AskForInformation(false, "", 0);
  EXPECT_EQ(logTexts(), Strings{"All savable GameObjects are refered (0 / 0)"});
}

TEST_F(InformationRequestTest, RecordsAreNumberedInAnswerOrderForEachRequest) {
  for (float x : {1.f, 2.f, 3.f}) plantTree({x, 0.f, 0.f});
  step();
  EXPECT_EQ(manager->ListenedGameobjects, 3);
  // The second request must again give three records numbered 0 to 2, which shows that the list
  // and the numbering start afresh instead of growing to six.
  for (int request = 0; request < 2; ++request) {
    manager->AskForInformation(false, "", 0);
    ASSERT_EQ(manager->lst_GameObjects.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(manager->lst_GameObjects[i].id, i);
  }
  EXPECT_EQ(log.count("All savable GameObjects are refered (3 / 3)"), 2u);
}

TEST_F(InformationRequestTest, ObjectRecordCarriesPlacementNameAndOwnColour) {
  host::GameObject& tree = plantTree({1.5f, 0.f, -3.25f}, {1.f, 0.5f, 0.f, 0.75f});
  // Renaming the object changes only obj_Name; rsc_Name keeps the name "Tree".
  tree.setName("Tree 1");
  tree.transform().setRotation(core::eulerToQuat(0.f, 90.f, 0.f));
  tree.transform().setLocalScale({2.f, 1.f, 1.f});
  step();
  manager->AskForInformation(false, "", 0);
  ASSERT_EQ(manager->lst_GameObjects.size(), 1u);
  const tlk2::TLK2_GameObject& record = manager->lst_GameObjects[0];
  EXPECT_EQ(record.rsc_Name, "Tree");
  EXPECT_EQ(record.obj_Name, "Tree 1");
  EXPECT_FLOAT_EQ(record.pos_X, 1.5f);
  EXPECT_FLOAT_EQ(record.pos_Z, -3.25f);
  // The angle goes through a quaternion and back, so it is compared with a tolerance.
  EXPECT_NEAR(record.rot_Y, 90.f, 1e-3f);
  EXPECT_FLOAT_EQ(record.scale_X, 2.f);
  EXPECT_EQ(record.mat_clr, (core::RgbaF{1.f, 0.5f, 0.f, 0.75f}));
}

TEST_F(InformationRequestTest, ObjectWithoutRendererAnswersClearColour) {
  host::GameObject& tree = plantTree({0.f, 0.f, 0.f});
  world.destroy(*tree.getComponent<host::Renderer>());
  step();
  manager->AskForInformation(false, "", 0);
  EXPECT_EQ(manager->lst_GameObjects.at(0).mat_clr, core::RgbaF::clear());
}

// Without a step() the object answers but is not counted: one record against a count of 0. As the
// numbers differ, the line about all objects being referred is not logged.
TEST_F(InformationRequestTest, ObjectCreatedInTheSameFrameIsNotYetCounted) {
  plantTree({0.f, 0.f, 0.f});
  manager->AskForInformation(false, "", 0);
  EXPECT_EQ(manager->lst_GameObjects.size(), 1u);
  EXPECT_EQ(manager->ListenedGameobjects, 0);
  EXPECT_TRUE(logTexts().empty());
}

TEST_F(InformationRequestTest, DeactivatedListenerFailsTheCountSilently) {
  host::GameObject& tree = plantTree({0.f, 0.f, 0.f});
  plantTree({1.f, 0.f, 0.f});
  step();
  // The inactive object stays counted but does not answer, giving one record for two listeners.
  // CompleteSave then writes no file and throws nothing, yet game time must run again.
  tree.setActive(false);
  messages.clear();
  log.clear();
  manager->CompleteSave("Quick");
  EXPECT_FALSE(fs::exists(manager->getSavesPath() + "Quick.sav"));
  EXPECT_EQ(messagesOf("Game"), Strings{"OnBeginSaving"});
  EXPECT_TRUE(logTexts().empty());
  EXPECT_EQ(manager->lst_GameObjects.size(), 1u);
  EXPECT_EQ(world.time().timeScale(), 1.f);
}

TEST_F(InformationRequestTest, CompleteSaveWritesTheSceneSnapshot) {
  plantTree({1.f, 0.f, 0.f});
  plantTree({2.f, 0.f, 0.f});
  // The keeper adds "Wood" with value 7 to the slot-scope values when a request is made, which is
  // how it reaches the snapshot.
  world.createObject("Keeper").addComponent<WoodKeeper>();
  step();
  messages.clear();
  log.clear();
  manager->CompleteSave("Quick");
  const std::string file = manager->getSavesPath() + "Quick.sav";
  pugi::xml_document document;
  parse(file, document);
  const pugi::xml_node root = document.document_element();
  EXPECT_EQ(childNames(root), "Count Scene GameObjects maps CustomValues Transforms");
  EXPECT_STREQ(root.child_value("Count"), "2");
  EXPECT_STREQ(root.child_value("Scene"), "Game");
  EXPECT_EQ(childNames(root.child("GameObjects")), "GO GO");
  EXPECT_EQ(tlk2::SlotDocument::readValue(root.child("CustomValues").child("CU")),
            (tlk2::TLK2_CustomValue{"int", "Wood", "7"}));
  // OnSaved arrives before OnBeginSaving here, so a handler cannot rely on the opposite order.
  EXPECT_EQ(messagesOf("Game"), (Strings{"OnSaved", "OnBeginSaving"}));
  EXPECT_EQ(world.time().timeScale(), 1.f);
  EXPECT_EQ(manager->CurrentGame, "QuickSave.sav");
  const Strings texts = logTexts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "All savable GameObjects are refered (2 / 2)");
  // Only the end is compared, as the test does not know the name of the work file.
  EXPECT_TRUE(texts[1].ends_with(".xml Saved!"));
  EXPECT_EQ(texts[2], "Saved and Encrypted to " + manager->SaveFilePath);
}

TEST_F(InformationRequestTest, AFailedDirectSaveLetsGameTimeRunAgain) {
  plantTree({1.f, 0.f, 0.f});
  step();
  fs::create_directories(manager->getSavesPath() + "Quick.sav");  // the snapshot cannot replace a folder
  EXPECT_THROW(manager->CompleteSave("Quick"), tlk2::SaveFileError);
  EXPECT_EQ(world.time().timeScale(), 1.f);
  EXPECT_TRUE(fs::is_directory(manager->getSavesPath() + "Quick.sav"));
}

TEST_F(InformationRequestTest, RequestsEmptyTheSlotScopeValuesButNotTheMapScope) {
  world.createObject("Keeper").addComponent<WoodKeeper>();
  // Slot-scope values set by hand are lost at a request, because that list is emptied and filled
  // again from the components. A value that has to last must be supplied by a component, as the
  // keeper does, or belong to the map scope.
  manager->setIntGlobal("Stone", 3);
  manager->setInt("Level", 2);
  manager->AskForInformation(false, "", 0);
  EXPECT_FALSE(manager->getValueExistsGlobal("Stone"));
  EXPECT_EQ(manager->getIntGlobal("Wood"), 7);
  EXPECT_EQ(manager->getInt("Level"), 2);
}

TEST_F(InformationRequestTest, MethodOneSavesTheGlobalValues) {
  // A slot is needed because saving the global values is refused without one.
  selectSlot();
  world.createObject("Keeper").addComponent<WoodKeeper>();
  manager->AskForInformation(false, "", 1);
  pugi::xml_document document;
  EXPECT_EQ(tlk2::SlotDocument::readValue(slotRoot(document).child("CustomValuesGL").child("CU")),
            (tlk2::TLK2_CustomValue{"int", "Wood", "7"}));
}

// The parent stands at x = 10 with scale 2, and the child has local x = 1 and local y scale 3. In
// world terms that gives 10 + 2 * 1 = 12 and 2 * 3 = 6; with the local flags set, the record holds
// 1 and 3 unchanged.
TEST_F(InformationRequestTest, PlacementIsCapturedInWorldOrLocalTerms) {
  tlk2::TLK2_TransformListener& listener = listenedChild({10.f, 0.f, 0.f}, {2.f, 2.f, 2.f});
  manager->AskForInformation(false, "", 0);
  ASSERT_EQ(manager->lst_Transform.size(), 1u);
  // Copied, because the next request rebuilds the list and a reference into it could dangle.
  const tlk2::TLK2_Transform world_terms = manager->lst_Transform[0];
  EXPECT_FLOAT_EQ(world_terms.pos_X, 12.f);
  EXPECT_FLOAT_EQ(world_terms.scale_Y, 6.f);
  EXPECT_EQ(world_terms.id, "door1");
  listener.pos_local = true;
  listener.scale_local = true;
  manager->AskForInformation(false, "", 0);
  const tlk2::TLK2_Transform local = manager->lst_Transform.at(0);
  EXPECT_TRUE(local.pos_local);
  EXPECT_FLOAT_EQ(local.pos_X, 1.f);
  EXPECT_FLOAT_EQ(local.scale_Y, 3.f);
  // The request also stores the captured placement in the listener's own fields, not just in the
  // record.
  EXPECT_FLOAT_EQ(listener.pos_X, 1.f);
}

}  // namespace
