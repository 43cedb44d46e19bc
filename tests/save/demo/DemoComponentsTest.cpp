/*
 * Drives the demo components frame by frame and checks what they leave in the TLK2 values, the log
 * and the scene. The base fixture opens a scene and selects a slot; two further fixtures add a
 * value console and a spawning minigame on top of it. Fields are set before the step in which a
 * component is expected to act on them, so the order of assignment, scripted draws and step
 * matters throughout. Where a component draws random numbers, a script of fractions from 0 to 1
 * fixes the outcome and makes the range ends testable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/Euler.hpp"
#include "host/core/Scenes.hpp"
#include "host/core/Templates.hpp"
#include "host/core/World.hpp"
#include "host/input/Input.hpp"
#include "host/platform/Random.hpp"
#include "host/render/Renderer.hpp"
#include "host/ui/Dropdown.hpp"
#include "host/ui/InputField.hpp"
#include "host/ui/Text.hpp"
#include "save/TLK2.hpp"
#include "save/TLK2_GameObjectListener.hpp"
#include "save/TLK2_Manager.hpp"
#include "save/TLK2_ValueTransitor.hpp"
#include "save/demo/TK_DemoScene_Minigame.hpp"
#include "save/demo/TK_DemoSender.hpp"
#include "save/demo/TK_Demo_SceneSwitcher.hpp"
#include "save/demo/TK_Demo_TheoryValueTransitor.hpp"
#include "save/demo/TK_Ut_VoidTrigger.hpp"
#include "save/demo/TLK2_ValueDisplayer.hpp"
#include "tests/save/SceneFixture.hpp"
#include "tests/support/Required.hpp"

namespace {

using save_tests::SceneTest;
using tlk2::TK_DemoSender;
using tlk2::TLK2;

// Derived fixtures can count on the open scene and the selected slot in their own constructors,
// because this one has finished by then.
class DemoComponentsTest : public SceneTest {
 protected:
  DemoComponentsTest() {
    open("Game");
    selectSlot();
  }

  // The callback hands its result out through a pointer, and the reference stays usable until the
  // object is destroyed. No frame is run here, so the caller can still set fields before the first
  // one.
  TK_DemoSender& sender(const char* name) {
    TK_DemoSender* made = nullptr;
    world.construct([&] { made = &world.createObject(name).addComponent<TK_DemoSender>(); });
    return *made;
  }
};

TEST_F(DemoComponentsTest, ASenderWithoutRandomSendsItsDesignerValueUnderItsObjectsName) {
  TK_DemoSender& s = sender("Crate");
  s.boolSend = true;
  s.stringSend = "Rinfin";
  s.intSend = -42;
  s.floatSend = 2.5f;
  s.color32Send = {1, 2, 3, 4};
  s.vector2Send = {0.25f, -8.f};
  s.quaternionSend = core::eulerToQuat(0.f, 90.f, 0.f);
  s.vector3Send = {1.5f, 2.25f, -3.f};
  step();
  const std::string name = "Crate's Value";
  // Indexed by `selected`, so the order must match the sender's type numbers, with an entry for
  // each number below kTypeCount.
  const char* types[] = {"bool", "string", "int", "float", "color32", "vector2", "quaternion", "vector3"};
  // Map scope has to come first. Those passes expect no global value under the name, and the loop
  // clears just the map's list, so a global value left by an earlier pass would break them.
  for (bool map : {true, false}) {
    for (int selected = 0; selected < TK_DemoSender::kTypeCount; ++selected) {
      SCOPED_TRACE(std::string(map ? "map " : "global ") + s.options[static_cast<std::size_t>(selected)]);
      s.selected = selected;
      s.mapValue = map;
      tlk2::TLK2_Manager& m = *manager;
      // Without this, a value left in the map by an earlier pass would make the global passes fail
      // their check that the map has none.
      m.lst_map_CustomValues.clear();
      TLK2::AskForInformation();
      EXPECT_EQ(map ? TLK2::getType(name) : TLK2::getTypeGlobal(name), types[selected]);
      EXPECT_FALSE(map ? TLK2::getValueExistsGlobal(name) : TLK2::getValueExists(name));
    }
  }
  // The last pass left the map without this name, so the string read below can only come from the
  // new request.
  s.mapValue = true;
  s.selected = 1;
  TLK2::AskForInformation();
  EXPECT_EQ(TLK2::getString(name), "Rinfin");
  s.selected = 7;
  TLK2::AskForInformation();
  EXPECT_EQ(TLK2::getVector3(name), (core::Vec3{1.5f, 2.25f, -3.f}));
  // The global value was last sent as type 7, a vector3. Reading it as a colour and then as an int
  // shows that a new request replaces both type and value under the same name.
  s.mapValue = false;
  s.selected = 4;
  TLK2::AskForInformation();
  EXPECT_EQ(TLK2::getColor32Global(name), (core::Rgba32{1, 2, 3, 4}));
  s.selected = 2;
  TLK2::AskForInformation();
  EXPECT_EQ(TLK2::getIntGlobal(name), -42);
}

TEST_F(DemoComponentsTest, ARandomSenderDrawsItsTypeScopeAndValueInTheDocumentedRanges) {
  // One scripted run: the fractions fed to the sender and the fields it must end up with. `check`
  // looks at just the value field that belongs to the drawn type.
  struct Case {
    const char* what;
    std::vector<float> draws;  // selected, scope, then the value's draws
    int selected;
    bool mapValue;
    std::function<void(const TK_DemoSender&)> check;
  };
  // The first fraction picks one of eight types: 0.125 gives 1, 0.5 gives 4, and 1 gives the last,
  // 7, rather than running past the end. The second picks the scope, 1 for the map and 0 for
  // global.
  const Case cases[] = {
      {"the lowest name drawn is the second",
       {0.125f, 1.f, 0.f},
       1,
       true,
       [](const TK_DemoSender& s) { EXPECT_EQ(s.stringSend, "Lia-eth"); }},
      {"the highest name is the last",
       {0.125f, 0.f, 1.f},
       1,
       false,
       [](const TK_DemoSender& s) { EXPECT_EQ(s.stringSend, "Wendan"); }},
      {"integers stay below 999999999",
       {0.25f, 1.f, 1.f},
       2,
       true,
       [](const TK_DemoSender& s) { EXPECT_EQ(s.intSend, 999999998); }},
      {"floats are rounded to 2 decimals",
       {0.375f, 1.f, 1.2345678e-7f},  // 1234.5678
       3,
       true,
       [](const TK_DemoSender& s) { EXPECT_FLOAT_EQ(s.floatSend, 1234.57f); }},
      {"colour channels reach 255",
       {0.5f, 1.f, 1.f, 0.f, 1.f, 0.5f},
       4,
       true,
       [](const TK_DemoSender& s) {
         // Four draws fill red, green, blue and alpha in that order; the half draw for alpha comes
         // out as 128.
         EXPECT_EQ(s.color32Send, (core::Rgba32{255, 0, 255, 128}));
       }},
      {"the last choice is a vector of three",
       {1.f, 1.f, 0.f, 1.f, 0.f},
       7,
       true,
       [](const TK_DemoSender& s) {
         // Each axis takes its own draw, 0 giving 0 and 1 giving 1e10.
         EXPECT_EQ(s.vector3Send, (core::Vec3{0.f, 1e10f, 0.f}));
       }},
      {"a flag", {0.f, 1.f, 1.f}, 0, true, [](const TK_DemoSender& s) { EXPECT_TRUE(s.boolSend); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TK_DemoSender& s = sender("Random");
    s.random = true;
    // The draws are queued after the object is made and before the step, since the sender picks
    // its values in its first frame, when `random` is already set.
    world.random().script(c.draws);
    step();
    // A sender that drew fewer numbers than the case lists would leave some behind and fail here.
    EXPECT_EQ(world.random().scriptedLeft(), 0u);
    EXPECT_EQ(s.selected, c.selected);
    EXPECT_EQ(s.mapValue, c.mapValue);
    c.check(s);
    // The next case makes another object of the same name, so this one is destroyed first.
    world.destroy(s.gameObject());
  }
}

TEST_F(DemoComponentsTest, TheSceneSwitcherLoadsASceneDirectlyByCallOrMessage) {
  auto& switcher = world.createObject("Switcher").addComponent<tlk2::TK_Demo_SceneSwitcher>();
  switcher.SwitchScene("Other");
  step();
  EXPECT_EQ(world.activeSceneName(), "Other");
  // That text is logged when a save is loaded, as the minigame's load test shows; its absence
  // means the scene was switched without one.
  EXPECT_FALSE(logged("Loaded in a new scene"));

  // The first switcher belonged to the scene just left, so a new one is made in the current scene.
  // The message finds the method by its name and passes the scene as a string.
  auto& again = world.createObject("Switcher").addComponent<tlk2::TK_Demo_SceneSwitcher>();
  again.gameObject().sendMessage("SwitchScene", std::string("Game"));
  step();
  EXPECT_EQ(world.activeSceneName(), "Game");
}

TEST_F(DemoComponentsTest, TheVoidTriggerBroadcastsItsMessageOnceEachTimeItIsActivated) {
  auto& trigger = world.createObject("Trigger").addComponent<tlk2::TK_Ut_VoidTrigger>();
  trigger.Void = "OnSavingFinished";
  // A message name alone must send nothing while `activate` is unset.
  step(2);
  EXPECT_TRUE(messagesOf("Game").empty());
  trigger.activate = true;
  // Three frames but one message: the trigger resets `activate` itself, so the later frames send
  // nothing.
  step(3);
  EXPECT_EQ(messagesOf("Game"), std::vector<std::string>{"OnSavingFinished"});
  EXPECT_FALSE(trigger.activate);
}

// Wires a console to its dropdown, two input fields and a value display before the first frame,
// then keeps the carrier that receives the typed values.
class ValueConsoleTest : public DemoComponentsTest {
 protected:
  ValueConsoleTest() {
    world.construct([&] {
      host::GameObject& object = world.createObject("Console");
      console = &object.addComponent<tlk2::TK_Demo_TheoryValueTransitor>();
      console->dropdown = &object.addComponent<host::ui::Dropdown>();
      console->dropdown->options = {"string", "int", "float"};
      console->inputFieldName = &world.createObject("Name").addComponent<host::ui::InputField>();
      console->inputFieldValue = &world.createObject("Value").addComponent<host::ui::InputField>();
      console->vd = &world.createObject("Values").addComponent<tlk2::TLK2_ValueDisplayer>();
    });
    step();
    carrier = TLK2::ValueTransitor();
  }

  // Works the console as a user would: choose a type, fill both fields, submit. Growing the
  // options to four gives choice 3 an entry that stands for none of the three types; repeated
  // calls leave the list at four.
  void enter(int choice, const char* name, const char* value) {
    console->dropdown->options.resize(4, "other");
    console->dropdown->setValue(choice);
    console->inputFieldName->setText(name);
    console->inputFieldValue->setText(value);
    console->EnterCommand();
  }

  tlk2::TK_Demo_TheoryValueTransitor* console = nullptr;
  tlk2::TLK2_ValueTransitor* carrier = nullptr;
};

TEST_F(ValueConsoleTest, TheConsoleCarriesTheTypedValueAsTheChosenTypeAndShowsTheValuesAgain) {
  struct Case {
    int choice;
    const char* name;
    const char* value;
    const char* type;  // nullptr: nothing carried
    const char* refusal;
  };
  // Text that doesn't parse is refused with a log line, while the unknown choice 3 is dropped
  // silently, so both of its pointers are null.
  const Case cases[] = {
      {0, "Greeting", "Hello there", "string", nullptr},
      {1, "Coins", "12", "int", nullptr},
      {2, "Speed", "2.5", "float", nullptr},
      {1, "Broken", "twelve", nullptr, "\"twelve\" is not an integer; nothing was carried"},
      {2, "Blurred", "2,5x", nullptr, "\"2,5x\" is not a float; nothing was carried"},
      {3, "Other", "7", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log is compared as a whole below, so lines from the setup or an earlier case must go.
    log.clear();
    const std::size_t before = carrier->lst_CustomValues.size();
    enter(c.choice, c.name, c.value);
    // An ASSERT, because back() below would read a stale entry, or an empty list, if nothing had
    // been added.
    ASSERT_EQ(carrier->lst_CustomValues.size(), before + (c.type != nullptr ? 1 : 0));
    if (c.type != nullptr) {
      EXPECT_EQ(carrier->lst_CustomValues.back().Id, c.name);
      EXPECT_EQ(carrier->lst_CustomValues.back().Type, c.type);
    }
    EXPECT_EQ(logTexts(),
              c.refusal != nullptr ? std::vector<std::string>{c.refusal} : std::vector<std::string>{});
  }
  EXPECT_EQ(carrier->getInt("Coins"), 12);
  EXPECT_FLOAT_EQ(carrier->getFloat("Speed"), 2.5f);
  EXPECT_EQ(carrier->getString("Greeting"), "Hello there");
  EXPECT_FALSE(carrier->getValueExists("Broken"));
  step();
  // One child per carried value: rows left over from the showings after earlier commands would
  // make the count too high.
  EXPECT_EQ(console->vd->gameObject().childCount(), carrier->lst_CustomValues.size());
}

// Sets up a minigame whose two spawn names match the templates registered here, with a Props
// object to receive what it spawns.
class MinigameTest : public DemoComponentsTest {
 protected:
  MinigameTest() {
    frameTime = 0.25f;
    // The lambda holds its own shared pointer to the material, and each cube starts out with that
    // same material.
    world.templates().add("Cube", [material = shared](host::World& w) -> host::GameObject& {
      host::GameObject& cube = w.createObject("Cube");
      cube.addComponent<host::Renderer>().sharedMaterials = {material};
      cube.addComponent<tlk2::TLK2_GameObjectListener>().ResourceName = "Cube";
      return cube;
    });
    world.templates().add("Cluster", [material = shared](host::World& w) -> host::GameObject& {
      host::GameObject& cluster = w.createObject("Cluster");
      cluster.addComponent<tlk2::TLK2_GameObjectListener>().ResourceName = "Cluster";
      // The 25 spheres have renderers but no listener, so a whole cluster counts as one listened
      // object.
      for (int i = 0; i < 25; ++i)
        w.createObject("Sphere (" + std::to_string(i) + ")", &cluster)
            .addComponent<host::Renderer>()
            .sharedMaterials = {material};
      return cluster;
    });
    world.construct([&] {
      world.createObject("Props");
      host::GameObject& object = world.createObject("Minigame");
      game = &object.addComponent<tlk2::TK_DemoScene_Minigame>();
      game->SpawnKey = KeyCode::Q;
      game->SpawnKey2 = KeyCode::B;
      game->SpawnKey3 = KeyCode::S;
      game->SpawnKey4 = KeyCode::Return;
      game->ws_minX = -4.f;
      game->ws_maxX = 4.f;
      game->ws_Y = 0.5f;
      game->ws_minZ = 1.f;
      game->ws_maxZ = 3.f;
      game->ws_baseObject = "Cube";
      game->bs_baseObject = "Cluster";
      // Iterates over the addresses of the text fields, so each one is pointed at a new Text under
      // the minigame's object before the first step.
      for (auto* text : {&game->ListenedObjectsText, &game->sw_keyText, &game->bs_keyText, &game->svr_Text,
                         &game->ldr_Text})
        *text = &world.createObject("Text", &object).addComponent<host::ui::Text>();
    });
    step();
  }

  using KeyCode = host::packages::KeyCode;

  // The key is held for one frame and up for the next, so a second tap of the same key counts as a
  // new press.
  void tap(const char* key) {
    world.input().pressKey(key);
    step();
    world.input().releaseKey(key);
    step();
  }

  std::shared_ptr<host::Material> shared = std::make_shared<host::Material>("Shared");
  tlk2::TK_DemoScene_Minigame* game = nullptr;
};

TEST_F(MinigameTest, ItsTextsNameTheKeysAndTheSlotHugeObjectsIsSelected) {
  EXPECT_EQ(game->sw_keyText->text(), "Press Q to spawn a Cube");
  EXPECT_EQ(game->bs_keyText->text(), "Press B to spawn a Cluster");
  EXPECT_EQ(game->svr_Text->text(), "Press S to save");
  EXPECT_EQ(game->ldr_Text->text(), "Press Return to load the save \n(reload the saved scene)");
  // The base fixture had already selected a slot, so the minigame must have switched files in its
  // first frame.
  EXPECT_EQ(TLK2::currentFileName(), "HugeObjects.sav");
}

TEST_F(MinigameTest, SpawnedObjectsLandInTheAreaUnderPropsInColoursOfTheirOwn) {
  world.random().script({0.f, 1.f, 1.f, 0.f, 0.5f, 0.f});  // x, z, then r, g, b, a
  tap("Q");
  const host::GameObject& props = testing_support::objectNamed(world, "Props");
  ASSERT_EQ(props.childCount(), 1u);
  const host::GameObject& cube = *props.child(0);
  // The draw of 0 lands x on ws_minX and the draw of 1 lands z on ws_maxZ; y is the fixed ws_Y.
  EXPECT_EQ(cube.transform().localPosition(), (core::Vec3{-4.f, 0.5f, 3.f}));
  auto& renderer = testing_support::componentOf<host::Renderer>(cube);
  // Alpha comes out as 50 for a draw of 0, so even the lowest draw leaves the cube partly visible.
  EXPECT_EQ(core::toRgba32(renderer.material()->color()), (core::Rgba32{254, 0, 127, 50}));
  EXPECT_EQ(shared->color(), core::RgbaF::white());  // the shared material is untouched

  tap("B");
  ASSERT_EQ(props.childCount(), 2u);
  const host::GameObject& cluster = testing_support::required(props.child(1), "the cluster");
  ASSERT_EQ(cluster.childCount(), 25u);
  for (const host::GameObject* sphere : cluster.children()) {
    const host::Renderer& part = testing_support::componentOf<host::Renderer>(*sphere);
    // Compared by address rather than colour, so the unscripted draws for the cluster cannot
    // affect the result.
    EXPECT_NE(const_cast<host::Renderer&>(part).material(), shared.get()) << sphere->name();
  }
  EXPECT_EQ(game->ListenedObjectsText->text(), "2");
}

TEST_F(MinigameTest, TheSaveKeySavesTheMapHuge01AndTheLoadKeyBringsItBack) {
  tap("Q");
  tap("Q");
  tap("S");
  EXPECT_TRUE(TLK2::CheckIfMapExists("Huge_01"));
  // Spawned after the save, this third cube must be missing after the load, which is why two
  // objects are expected below.
  tap("Q");
  tap("Return");
  step();
  EXPECT_TRUE(logged("Loaded in a new scene"));
  const host::GameObject& loaded = testing_support::objectNamed(world, "LoadedObjects");
  EXPECT_EQ(loaded.childCount(), 2u);
}

}  // namespace
