/*
 * Registers two scenes that switch to each other and the object templates that the second one
 * spawns. Each builder starts with addCanvas(), which supplies the save manager, the event system,
 * the title and the button row, then adds its own panels and wires its components to the interface
 * by pointers. Button handlers reach scene components through host::Ref and test it before use. A
 * SaveDemoTimeline is added last in each scene, when the texts or rows it reports exist.
 */
#include "content/SaveDemoScenes.hpp"

#include <functional>
#include <memory>
#include <string>

#include "content/SaveDemoTimeline.hpp"
#include "content/SceneKit.hpp"
#include "content/UiKit.hpp"
#include "host/core/Scenes.hpp"
#include "host/core/Templates.hpp"
#include "host/core/World.hpp"
#include "host/platform/Application.hpp"
#include "host/render/PrimitiveMeshes.hpp"
#include "host/render/Renderer.hpp"
#include "host/ui/Button.hpp"
#include "host/ui/Dropdown.hpp"
#include "host/ui/InputField.hpp"
#include "host/ui/EventSystem.hpp"
#include "host/ui/Image.hpp"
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

// The scene names serve both as registration keys and as the targets of the switch buttons, so
// both uses must keep sharing these constants.
constexpr const char* kConsoleScene = "TK_Demo_ValueConsole";
constexpr const char* kHugeObjectsScene = "TK_Demo_HugeObjects";
// Each template name is used as registration key, object name, ResourceName and the mini-game's
// base object, so a change here reaches all four.
constexpr const char* kCubeTemplate = "TK_Cube";
constexpr const char* kClusterTemplate = "TK_SphereCluster";

namespace kit = content::ui;
using kit::at::bottomRight;
using kit::at::top;
using kit::at::topLeft;
using kit::at::topRight;

constexpr core::Vec2 kRowSize{620.f, 60.f};
constexpr core::Vec2 kBottomButton{320.f, 64.f};

// The demonstration's canvas: its backdrop, its title and a row of buttons at the bottom right (Quit last).
struct DemoCanvas {
  // Borrowed pointers to objects created through the world; the struct does not own them.
  GameObject* canvas;
  GameObject* buttons;
};

DemoCanvas addCanvas(World& world, const std::string& title) {
  world.createObject("Save Manager").addComponent<tlk2::TLK2_Manager>();
  world.createObject("EventSystem").addComponent<host::ui::EventSystem>();
  GameObject& canvas = kit::canvas(world, "Canvas");
  kit::text(world, canvas, "Title", title, kit::pinned(top, {0.f, -40.f}, {1400.f, 100.f}),
            {kit::look::titleSize, host::TextAnchor::MiddleCenter, kit::look::accent, false});
  GameObject& buttons = kit::element(world, canvas, "Buttons", kit::pinned(bottomRight, {-80.f, 60.f}, {1200.f, 64.f}));
  // Buttons are added in the order they are to stand in the row, 16 units apart, so callers add
  // Quit after the others.
  kit::row(buttons, 16.f, host::TextAnchor::MiddleRight);
  return {&canvas, &buttons};
}

void addQuitButton(World& world, GameObject& buttons) {
  // The handler keeps a reference to the world, so the world must outlive the button.
  kit::button(world, buttons, "QuitButton", "Quit", kit::sized(kBottomButton), [&world] { world.application().quit(); });
}

void addSwitchButton(World& world, GameObject& buttons, const char* name, const char* label, std::string scene) {
  auto& switcher = world.createObject("SceneSwitcher").addComponent<tlk2::TK_Demo_SceneSwitcher>();
  // The scene name is captured by copy, because the parameter is gone by the time the button is
  // clicked.
  kit::button(world, buttons, name, label, kit::sized(kBottomButton), [target = host::Ref(switcher), scene] {
    if (target) target->SwitchScene(scene);
  });
}

// The material pointer is stored as given, so objects handed the same pointer share one material
// and a change to it shows on all of them.
void addRenderer(GameObject& object, host::PrimitiveType shape, std::shared_ptr<host::Material> material) {
  host::addPrimitiveMesh(object, shape);
  object.addComponent<host::Renderer>().sharedMaterials = {std::move(material)};
}

void registerTemplates(World& world) {
  // The factory captures nothing and creates its object in the world passed to it, not in the one
  // it was registered with. ResourceName repeats the key under which the template is found.
  world.templates().add(kCubeTemplate, [](World& w) -> GameObject& {
    GameObject& cube = w.createObject(kCubeTemplate);
    addRenderer(cube, host::PrimitiveType::Cube, std::make_shared<host::Material>("Cube"));
    cube.addComponent<tlk2::TLK2_GameObjectListener>().ResourceName = kCubeTemplate;
    return cube;
  });
  world.templates().add(kClusterTemplate, [](World& w) -> GameObject& {
    GameObject& cluster = w.createObject(kClusterTemplate);
    cluster.addComponent<tlk2::TLK2_GameObjectListener>().ResourceName = kClusterTemplate;
    // One material is shared by the spheres of a cluster, while every new cluster gets a material
    // of its own.
    const auto material = std::make_shared<host::Material>("Sphere");
    for (int i = 0; i < tlk2::TK_DemoScene_Minigame::kBigObjectParts; ++i) {
      GameObject& sphere = w.createObject("Sphere (" + std::to_string(i) + ")", &cluster);
      // Rows of five, half a unit apart. Both i % 5 and i / 5 are integer operations before the
      // cast: sphere 7 has column 2 and row 1, which gives x = 1.0 and y = 0.5.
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
  const DemoCanvas demo = addCanvas(world, "Value console");
  GameObject& canvas = *demo.canvas;
  GameObject& entry = kit::headedColumn(world, canvas, "EntryPanel", "Carry a value", kit::pinned(topLeft, {100.f, -180.f}, {700.f, 560.f}), 14.f);
  GameObject& listPanel = kit::headedPanel(world, canvas, "ValuesPanel", "Carried values", kit::pinned(topRight, {-100.f, -180.f}, {860.f, 700.f}));
  // The strip is 750 wide to hold three headings of 250 each with no gap, and it starts one
  // padding below the panel's heading.
  GameObject& columns = kit::element(world, listPanel, "ValueColumns", kit::pinned(topLeft, {kit::look::panelPadding, -(kit::look::headingHeight + kit::look::panelPadding)}, {750.f, 40.f}));
  kit::row(columns, 0.f, host::TextAnchor::MiddleLeft);
  for (const char* heading : {"Type", "Name", "Value"}) {
    kit::text(world, columns, std::string(heading) + "Column", heading, kit::sized({250.f, 40.f}),
              {kit::look::smallSize, host::TextAnchor::MiddleLeft, kit::look::dimInk, false});
  }
  // The list begins 48 below the top of the column strip: the strip's own height of 40 and a gap
  // of 8.
  GameObject& rows = kit::scrollList(world, listPanel, "ValueList",
                                     kit::pinned(topLeft, {kit::look::panelPadding, -(kit::look::headingHeight + kit::look::panelPadding + 48.f)}, {812.f, 540.f}), 4.f);
  rows.setName("Values");
  // Before the auto-load switch, so it sees the switch as designed (on) before the switch's own start.
  auto& values = rows.addComponent<tlk2::TLK2_ValueDisplayer>();

  // The console's field pointers are filled in as the rows below are built, and EnterButton is
  // bound only after they are set.
  auto& console = world.createObject("Console", &canvas).addComponent<tlk2::TK_Demo_TheoryValueTransitor>();
  GameObject& typeRow = kit::labelledRow(world, entry, "TypeRow", "Type", kit::sized(kRowSize));
  console.dropdown = &kit::dropdown(world, typeRow, "TypeDropdown", {"string", "int", "float"}, kit::controlPlace());
  GameObject& nameRow = kit::labelledRow(world, entry, "NameRow", "Name", kit::sized(kRowSize));
  console.inputFieldName = &kit::inputField(world, nameRow, "NameField", "the value's name", kit::controlPlace());
  GameObject& valueRow = kit::labelledRow(world, entry, "ValueRow", "Value", kit::sized(kRowSize));
  console.inputFieldValue = &kit::inputField(world, valueRow, "ValueField", "its value", kit::controlPlace());
  console.vd = &values;
  kit::button(world, entry, "EnterButton", "Enter", kit::sized(kRowSize), console, &tlk2::TK_Demo_TheoryValueTransitor::EnterCommand);

  auto& autoLoad = kit::toggle(world, entry, "AutoLoad", "Load the carried values on start", kit::sized({kRowSize.x, 44.f}));
  // Set before the listener is added below, so switching it on here does not call
  // SetAutoLoadState() through that listener.
  autoLoad.setIsOn(true);
  auto& autoLoader = autoLoad.gameObject().addComponent<tlk2::TK_Demo_AutoLoad_Transitor>();
  autoLoader.AutoLoad = &autoLoad;
  autoLoad.addValueChangedListener([target = host::Ref(autoLoader)](bool) {
    if (target) target->SetAutoLoadState();
  });
  // The display was added before the toggle existed, so this pointer stays unset until now; code
  // that reads it must not run while the scene is still being built.
  values.autoload = &autoLoad;

  auto& refresh = world.createObject("VoidTrigger").addComponent<tlk2::TK_Ut_VoidTrigger>();
  refresh.Void = "refreshValues";
  // The click only raises the trigger's flag; the handler refreshes nothing itself.
  kit::button(world, *demo.buttons, "RefreshButton", "Refresh", kit::sized(kBottomButton), [target = host::Ref(refresh)] {
    if (target) target->activate = true;
  });
  addSwitchButton(world, *demo.buttons, "HugeObjectsButton", "To the mini-game", kHugeObjectsScene);
  addQuitButton(world, *demo.buttons);
  // The timeline reads the children of the object that carries the value display, so it must be
  // given that object and not the panel around it.
  canvas.addComponent<SaveDemoTimeline>().valueRows = &values.gameObject();
}

// One line of the mini-game's panel; it grows with a text of several lines.
host::ui::Text& addLine(World& world, GameObject& panel, const char* name) {
  // Starts empty; the caller hands the text to the mini-game.
  host::ui::Text& line = kit::text(world, panel, name, "", kit::sized({760.f, 44.f}),
                                   {kit::look::bodySize, host::TextAnchor::MiddleLeft, kit::look::ink, false});
  kit::growsWithContent(line.gameObject());
  return line;
}

// The mini-game: keys Z and X spawn cubes and sphere clusters, S saves the
// map "Huge_01", L loads it back; two senders answer every save with a value.
// The square the mini-game spawns on, x and z within this of its centre.
constexpr float kSpawnReach = 10.f;
const scene::Look kField{"Field", host::PrimitiveType::Cube, {0.40f, 0.55f, 0.36f, 1.f}};
const scene::Lighting kFieldLighting{{55.f, -35.f, 0.f}, {1.f, 0.97f, 0.90f, 1.f}, 1.f, {0.36f, 0.40f, 0.46f, 1.f}};

// The field under the spawned objects, seen from above its near edge.
void buildField(World& world) {
  scene::light(world, kFieldLighting);
  // Twice the reach plus a margin of one unit on each side: 2 * 10 + 2 = 22, so the field runs
  // from -11 to 11 and an object spawned at the limit still stands over it.
  const float side = 2.f * kSpawnReach + 2.f;
  // The slab is centred half its thickness below zero, so with a cube one unit wide its upper face
  // lies at y = 0.
  scene::shape(world, "Field", kField, scene::at({0.f, -0.05f, 0.f}, {side, 0.1f, side}));
  // The camera stands 14 up and 7 units in front of the near edge (z = -18 against -11), and looks
  // at a point just past the centre.
  scene::mainCamera(world, {0.f, 14.f, -18.f}, {0.f, 0.f, 1.f});
}

void buildHugeObjects(World& world) {
  buildField(world);
  const DemoCanvas demo = addCanvas(world, "Huge objects");
  GameObject& canvas = *demo.canvas;
  // Created under the name the mini-game class declares, so that a lookup by that constant has an
  // object to find.
  world.createObject(tlk2::TK_DemoScene_Minigame::kPropsName);
  auto& game = world.createObject("Minigame").addComponent<tlk2::TK_DemoScene_Minigame>();
  using Key = host::packages::KeyCode;
  // Two keys use named enumerators and two are cast from lower-case characters, which relies on
  // KeyCode using the character codes for letters.
  game.SpawnKey = Key::Z;
  game.SpawnKey2 = static_cast<Key>('x');
  game.SpawnKey3 = Key::S;
  game.SpawnKey4 = static_cast<Key>('l');
  // The limits come from the same constant as the field's size, so changing kSpawnReach moves both
  // together.
  game.ws_minX = -kSpawnReach;
  game.ws_maxX = kSpawnReach;
  // Half a unit above the field's surface, which rests a cube one unit high on it.
  game.ws_Y = 0.5f;
  game.ws_minZ = -kSpawnReach;
  game.ws_maxZ = kSpawnReach;
  // These are template keys, not objects; they can only be resolved once registerTemplates() has
  // run.
  game.ws_baseObject = kCubeTemplate;
  game.bs_baseObject = kClusterTemplate;
  GameObject& keys = kit::headedColumn(world, canvas, "KeysPanel", "Keys", kit::pinned(topLeft, {80.f, -160.f}, {820.f, 400.f}), 14.f);
  // The lines are created in the order in which the column shows them.
  game.sw_keyText = &addLine(world, keys, "SpawnText");
  game.bs_keyText = &addLine(world, keys, "SpawnBigText");
  game.svr_Text = &addLine(world, keys, "SaveText");
  game.ldr_Text = &addLine(world, keys, "LoadText");
  GameObject& listened = kit::panel(world, canvas, "ListenedPanel", kit::pinned(topRight, {-80.f, -160.f}, {480.f, 80.f})).gameObject();
  kit::text(world, listened, "ListenedLabel", "Listened objects", kit::pinned(kit::at::left, {kit::look::panelPadding, 0.f}, {300.f, 50.f}),
            {kit::look::bodySize, host::TextAnchor::MiddleLeft, kit::look::dimInk, false});
  game.ListenedObjectsText = &kit::text(world, listened, "ListenedObjects", "", kit::pinned(kit::at::right, {-kit::look::panelPadding, 0.f}, {100.f, 50.f}),
                                        {kit::look::headingSize, host::TextAnchor::MiddleRight, kit::look::ink, false});

  // The two senders differ in setup: this one has a fixed selection and number, the other has its
  // random switch on.
  auto& fixed = world.createObject("Lantern").addComponent<tlk2::TK_DemoSender>();
  fixed.selected = 3;
  fixed.floatSend = 3.25f;
  auto& drawn = world.createObject("Oracle").addComponent<tlk2::TK_DemoSender>();
  drawn.random = true;

  addSwitchButton(world, *demo.buttons, "BackButton", "Back to the console", kConsoleScene);
  addQuitButton(world, *demo.buttons);
  // Four texts share the introduction "Keys", so their log lines are told apart only by their
  // content. The timeline tracks them by position, so equal words do not mix them up.
  canvas.addComponent<SaveDemoTimeline>().texts = {{"Listened objects", game.ListenedObjectsText},
                                                   {"Keys", game.sw_keyText},
                                                   {"Keys", game.bs_keyText},
                                                   {"Keys", game.svr_Text},
                                                   {"Keys", game.ldr_Text}};
}

}  // namespace

void registerSaveDemos(World& world) {
  // Nothing is built here: the templates and builders are only stored under their names, and the
  // builders run when a scene is loaded. The templates belong to no single scene.
  registerTemplates(world);
  world.scenes().add(kConsoleScene, buildConsole);
  world.scenes().add(kHugeObjectsScene, buildHugeObjects);
}

}  // namespace content
