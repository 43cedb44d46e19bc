#include "content/SaveDemoScenes.hpp"

#include <functional>
#include <memory>
#include <string>

#include "content/SaveDemoTimeline.hpp"
#include "host/core/Scenes.hpp"
#include "host/core/Templates.hpp"
#include "host/core/World.hpp"
#include "host/platform/Application.hpp"
#include "host/render/PrimitiveMeshes.hpp"
#include "host/render/Renderer.hpp"
#include "host/ui/Button.hpp"
#include "host/ui/EventSystem.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Toggle.hpp"
#include "save/TLK2_GameObjectListener.hpp"
#include "save/TLK2_Manager.hpp"
#include "save/demo/TK_DemoScene_Minigame.hpp"
#include "save/demo/TK_DemoSender.hpp"
#include "save/demo/TK_Demo_AutoLoad_Transitor.hpp"
#include "save/demo/TK_Demo_SceneSwitcher.hpp"
#include "save/demo/TK_Demo_TheoryValueTransitor.hpp"
#include "save/demo/TK_Ut_VoidTrigger.hpp"
#include "save/demo/TLK2_ValueDisplayer.hpp"

namespace content {
namespace {

using host::GameObject;
using host::World;

constexpr const char* kConsoleScene = "TK_Demo_ValueConsole";
constexpr const char* kHugeObjectsScene = "TK_Demo_HugeObjects";
constexpr const char* kCubeTemplate = "TK_Cube";
constexpr const char* kClusterTemplate = "TK_SphereCluster";

host::ui::Text& addText(World& world, GameObject& parent, const char* name) {
  return world.createObject(name, &parent).addComponent<host::ui::Text>();
}

void addButton(World& world, GameObject& parent, const char* name, std::function<void()> onClick) {
  world.createObject(name, &parent).addComponent<host::ui::Button>().addClickListener(std::move(onClick));
}

GameObject& addCanvas(World& world) {
  world.createObject("Save Manager").addComponent<tlk2::TLK2_Manager>();
  world.createObject("EventSystem").addComponent<host::ui::EventSystem>();
  GameObject& canvas = world.createObject("Canvas");
  addButton(world, canvas, "QuitButton", [&world] { world.application().quit(); });
  return canvas;
}

void addSwitchButton(World& world, GameObject& canvas, const char* name, std::string scene) {
  auto& switcher = world.createObject("SceneSwitcher").addComponent<tlk2::TK_Demo_SceneSwitcher>();
  addButton(world, canvas, name, [target = host::Ref(switcher), scene] {
    if (target) target->SwitchScene(scene);
  });
}

void addRenderer(GameObject& object, host::PrimitiveType shape, std::shared_ptr<host::Material> material) {
  host::addPrimitiveMesh(object, shape);
  object.addComponent<host::Renderer>().sharedMaterials = {std::move(material)};
}

void registerTemplates(World& world) {
  world.templates().add(kCubeTemplate, [](World& w) -> GameObject& {
    GameObject& cube = w.createObject(kCubeTemplate);
    addRenderer(cube, host::PrimitiveType::Cube, std::make_shared<host::Material>("Cube"));
    cube.addComponent<tlk2::TLK2_GameObjectListener>().ResourceName = kCubeTemplate;
    return cube;
  });
  world.templates().add(kClusterTemplate, [](World& w) -> GameObject& {
    GameObject& cluster = w.createObject(kClusterTemplate);
    cluster.addComponent<tlk2::TLK2_GameObjectListener>().ResourceName = kClusterTemplate;
    const auto material = std::make_shared<host::Material>("Sphere");
    for (int i = 0; i < tlk2::TK_DemoScene_Minigame::kBigObjectParts; ++i) {
      GameObject& sphere = w.createObject("Sphere (" + std::to_string(i) + ")", &cluster);
      sphere.transform().setLocalPosition(
          {static_cast<float>(i % 5) * 0.5f, static_cast<float>(i / 5) * 0.5f, 0.f});
      addRenderer(sphere, host::PrimitiveType::Sphere, material);
    }
    return cluster;
  });
}

// The value carrier's console: choose a type, type a name and a value, enter
// them; the list shows the carried values, here and after a trip to the mini-game.
void buildConsole(World& world) {
  GameObject& canvas = addCanvas(world);
  // Before the auto-load switch, so it sees the switch as designed (on) before the switch's own start.
  auto& values = world.createObject("Values", &canvas).addComponent<tlk2::TLK2_ValueDisplayer>();
  GameObject& autoLoadObject = world.createObject("AutoLoad", &canvas);
  auto& autoLoad = autoLoadObject.addComponent<host::ui::Toggle>();
  autoLoad.setIsOn(true);
  auto& autoLoader = autoLoadObject.addComponent<tlk2::TK_Demo_AutoLoad_Transitor>();
  autoLoader.AutoLoad = &autoLoad;
  autoLoad.addValueChangedListener([target = host::Ref(autoLoader)](bool) {
    if (target) target->SetAutoLoadState();
  });
  values.autoload = &autoLoad;

  auto& console = world.createObject("Console", &canvas).addComponent<tlk2::TK_Demo_TheoryValueTransitor>();
  console.dropdown = &world.createObject("TypeDropdown", &canvas).addComponent<host::ui::Dropdown>();
  console.dropdown->options = {"string", "int", "float"};
  console.inputFieldName = &world.createObject("NameField", &canvas).addComponent<host::ui::InputField>();
  console.inputFieldValue = &world.createObject("ValueField", &canvas).addComponent<host::ui::InputField>();
  console.vd = &values;
  addButton(world, canvas, "EnterButton", [target = host::Ref(console)] {
    if (target) target->EnterCommand();
  });

  auto& refresh = world.createObject("VoidTrigger").addComponent<tlk2::TK_Ut_VoidTrigger>();
  refresh.Void = "refreshValues";
  addButton(world, canvas, "RefreshButton", [target = host::Ref(refresh)] {
    if (target) target->activate = true;
  });
  addSwitchButton(world, canvas, "HugeObjectsButton", kHugeObjectsScene);
  canvas.addComponent<SaveDemoTimeline>().valueRows = &values.gameObject();
}

// The mini-game: keys Z and X spawn cubes and sphere clusters, S saves the
// map "Huge_01", L loads it back; two senders answer every save with a value.
void buildHugeObjects(World& world) {
  GameObject& canvas = addCanvas(world);
  world.createObject(tlk2::TK_DemoScene_Minigame::kPropsName);
  auto& game = world.createObject("Minigame").addComponent<tlk2::TK_DemoScene_Minigame>();
  using Key = host::packages::KeyCode;
  game.SpawnKey = Key::Z;
  game.SpawnKey2 = static_cast<Key>('x');
  game.SpawnKey3 = Key::S;
  game.SpawnKey4 = static_cast<Key>('l');
  game.ws_minX = -10.f;
  game.ws_maxX = 10.f;
  game.ws_Y = 0.5f;
  game.ws_minZ = -10.f;
  game.ws_maxZ = 10.f;
  game.ws_baseObject = kCubeTemplate;
  game.bs_baseObject = kClusterTemplate;
  game.ListenedObjectsText = &addText(world, canvas, "ListenedObjects");
  game.sw_keyText = &addText(world, canvas, "SpawnText");
  game.bs_keyText = &addText(world, canvas, "SpawnBigText");
  game.svr_Text = &addText(world, canvas, "SaveText");
  game.ldr_Text = &addText(world, canvas, "LoadText");

  auto& fixed = world.createObject("Lantern").addComponent<tlk2::TK_DemoSender>();
  fixed.selected = 3;
  fixed.floatSend = 3.25f;
  auto& drawn = world.createObject("Oracle").addComponent<tlk2::TK_DemoSender>();
  drawn.random = true;

  addSwitchButton(world, canvas, "BackButton", kConsoleScene);
  canvas.addComponent<SaveDemoTimeline>().texts = {{"Listened objects", game.ListenedObjectsText},
                                                   {"Keys", game.sw_keyText},
                                                   {"Keys", game.bs_keyText},
                                                   {"Keys", game.svr_Text},
                                                   {"Keys", game.ldr_Text}};
}

}  // namespace

void registerSaveDemos(World& world) {
  registerTemplates(world);
  world.scenes().add(kConsoleScene, buildConsole);
  world.scenes().add(kHugeObjectsScene, buildHugeObjects);
}

}  // namespace content
