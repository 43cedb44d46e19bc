#include "content/CompleteGameScenes.hpp"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/CompleteGameMenuTimeline.hpp"
#include "content/CompleteGameTimeline.hpp"
#include "core/Euler.hpp"
#include "host/animation/Animation.hpp"
#include "host/audio/AudioSource.hpp"
#include "host/core/Scenes.hpp"
#include "host/core/Templates.hpp"
#include "host/core/World.hpp"
#include "host/packages/FirstPersonController.hpp"
#include "host/physics/BoxCollider.hpp"
#include "host/physics/Terrain.hpp"
#include "host/platform/Application.hpp"
#include "host/render/Quality.hpp"
#include "host/render/Renderer.hpp"
#include "host/ui/Button.hpp"
#include "host/ui/EventSystem.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/ScrollView.hpp"
#include "host/ui/Text.hpp"
#include "save/TLK2_GameObjectListener.hpp"
#include "save/TLK2_Manager.hpp"
#include "save/game/TLK2_CG_Game_CultureSquare.hpp"
#include "save/game/TLK2_CG_Game_Manager.hpp"
#include "save/game/TLK2_CG_Game_Portal.hpp"
#include "save/game/TLK2_CG_Game_Tree.hpp"
#include "save/game/TLK2_CG_MainMenu_Manager.hpp"
#include "save/game/TLK2_CG_MainMenu_SaveButton.hpp"
#include "save/game/TLK2_CG_Player.hpp"
#include "save/game/TLK2_CG_Scenes.hpp"

namespace content {
namespace {

using host::GameObject;
using host::World;
using tlk2::TLK2_CG_Scenes;

constexpr const char* kSlotRowTemplate = "TLK2_CG_SaveItem";
constexpr const char* kCultureTemplate = "TLK2_CG_Culture";
constexpr float kAxeSwingSeconds = 0.25f;

// --- small builders ---------------------------------------------------------------

std::shared_ptr<host::Material> material(const char* name, core::RgbaF colour) {
  return std::make_shared<host::Material>(name, colour);
}

void addRenderer(GameObject& object, const char* materialName, core::RgbaF colour) {
  object.addComponent<host::Renderer>().sharedMaterials = {material(materialName, colour)};
}

host::ui::Text& addText(World& world, GameObject& parent, const char* name, std::string text = {}) {
  auto& widget = world.createObject(name, &parent).addComponent<host::ui::Text>();
  widget.setText(std::move(text));
  return widget;
}

host::ui::Button& addButton(World& world, GameObject& parent, const char* name,
                            std::function<void()> onClick) {
  auto& button = world.createObject(name, &parent).addComponent<host::ui::Button>();
  button.addClickListener(std::move(onClick));
  return button;
}

void addSaveManager(World& world) { world.createObject("Save Manager").addComponent<tlk2::TLK2_Manager>(); }

host::AudioSource& addSound(GameObject& object, const char* clip, float length, bool loop = false) {
  auto& source = object.addComponent<host::AudioSource>();
  source.setClip(host::AudioClip::make(clip, length));
  source.setLoop(loop);
  return source;
}

// --- templates ---------------------------------------------------------------------

void registerTemplates(World& world) {
  world.templates().add(tlk2::TLK2_CG_Game_CultureSquare::kWheatTemplate, [](World& w) -> GameObject& {
    GameObject& wheat = w.createObject("Wheat");
    addRenderer(wheat, "Wheat", {0.93f, 0.80f, 0.30f, 1.f});
    return wheat;
  });
  world.templates().add(kCultureTemplate, [](World& w) -> GameObject& {
    GameObject& culture = w.createObject("Culture");
    addRenderer(culture, "Culture", {0.55f, 0.45f, 0.35f, 1.f});
    culture.addComponent<tlk2::TLK2_GameObjectListener>().ResourceName = kCultureTemplate;
    return culture;
  });
  world.templates().add(kSlotRowTemplate, [](World& w) -> GameObject& {
    GameObject& row = w.createObject(kSlotRowTemplate);
    auto& choose = row.addComponent<tlk2::TLK2_CG_MainMenu_SaveButton>();
    row.addComponent<host::ui::Button>().addClickListener(choose,
                                                          &tlk2::TLK2_CG_MainMenu_SaveButton::selectSave);
    addText(w, row, "Name");
    addText(w, row, "Path");
    GameObject& mask = w.createObject("ThumbMask", &row);
    w.createObject("Thumbnail", &mask).addComponent<host::ui::Image>();
    return row;
  });
}

// --- the menu ----------------------------------------------------------------------

void buildMenu(World& world) {
  addSaveManager(world);
  world.createObject("EventSystem").addComponent<host::ui::EventSystem>();
  GameObject& music = world.createObject("Menu Music");
  addSound(music, "MenuTheme", 90.f, true).play();

  GameObject& canvas = world.createObject("Canvas");
  GameObject& holder = world.createObject("Main Menu Manager", &canvas);
  auto& menu = holder.addComponent<tlk2::TLK2_CG_MainMenu_Manager>();
  menu.DefaultSceneToLoad = TLK2_CG_Scenes::kWorldScene;
  menu.SaveItemBase = kSlotRowTemplate;
  menu.sources = {music.getComponent<host::AudioSource>()};

  addText(world, canvas, "Title", "Culture Square");
  auto& quality = world.createObject("QualityDropdown", &canvas).addComponent<host::ui::Dropdown>();
  quality.options = world.service<host::Quality>().levelNames();
  quality.addValueChangedListener([target = host::Ref(menu)](int) {
    if (target) target->updateValues();
  });
  menu.DD_Quality = &quality;
  auto& sound = world.createObject("SoundSlider", &canvas).addComponent<host::ui::Slider>();
  sound.addValueChangedListener([target = host::Ref(menu)](float) {
    if (target) target->updateValues();
  });
  menu.S_Sound = &sound;
  addButton(world, canvas, "SaveSettingsButton", [target = host::Ref(menu)] {
    if (target) target->saveMenuValues();
  });
  addButton(world, canvas, "OpenFolderButton", [target = host::Ref(menu)] {
    if (target) target->openSavesFolder();
  });

  menu.IF_Name = &world.createObject("NameField", &canvas).addComponent<host::ui::InputField>();
  addButton(world, canvas, "NewGameButton", [target = host::Ref(menu)] {
    if (target) target->newGame();
  });
  menu.T_Notice = &addText(world, canvas, "NoticeText");
  GameObject& saves = world.createObject("Saves", &canvas);
  saves.addComponent<host::ui::ScrollView>();
  menu.ContentObj = &world.createObject("Content", &saves);
  addButton(world, canvas, "PlayButton", [target = host::Ref(menu)] {
    if (target) target->playGame();
  });
  addButton(world, canvas, "QuitButton", [&world] { world.application().quit(); });
  canvas.addComponent<CompleteGameMenuTimeline>().menu = &menu;
}

// --- the two worlds ----------------------------------------------------------------

struct Placed {
  const char* name;
  float x;
  float z;
};

// One world of the example game, as its designer laid it out. The player
// walks along z = 0; trees, rocks and culture squares stand beside that path.
struct WorldLayout {
  const char* scene;
  std::function<float(float x, float z)> ground;
  std::vector<Placed> trees;
  std::vector<Placed> rocks;
  std::vector<Placed> squares;
  core::Vec3 playerStart;
  core::Vec3 spawnPoint;  // where the player arrives through the portal
  float portalX;
};

constexpr float kGroundWidth = 80.f;
constexpr float kGroundLength = 40.f;
constexpr core::Vec3 kGroundCorner{-20.f, 0.f, -20.f};

host::Terrain& buildTerrain(World& world, const WorldLayout& layout) {
  GameObject& object = world.createObject("Terrain");
  object.transform().setPosition(kGroundCorner);
  auto& terrain = object.addComponent<host::Terrain>();
  const int columns = static_cast<int>(kGroundWidth) + 1;
  const int rows = static_cast<int>(kGroundLength) + 1;
  std::vector<float> heights;
  heights.reserve(static_cast<std::size_t>(columns * rows));
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column)
      heights.push_back(layout.ground(kGroundCorner.x + static_cast<float>(column),
                                      kGroundCorner.z + static_cast<float>(row)));
  }
  terrain.setHeights(kGroundWidth, kGroundLength, columns, rows, std::move(heights));
  return terrain;
}

core::Vec3 onGround(const host::Terrain& terrain, float x, float z) {
  return {x, terrain.heightAt({x, 0.f, z}), z};
}

// A tree or rock: the whole object, named uniquely, with its sound; its hit part "Tree".
void buildTree(World& world, const host::Terrain& terrain, const Placed& placed, bool isTree) {
  GameObject& whole = world.createObject(placed.name);
  whole.transform().setPosition(onGround(terrain, placed.x, placed.z));
  addSound(whole, isTree ? "AxeOnWood" : "AxeOnStone", 0.4f);
  GameObject& part = world.createObject("Tree", &whole);
  auto& collider = part.addComponent<host::BoxCollider>();
  collider.size = isTree ? core::Vec3{0.8f, 4.f, 0.8f} : core::Vec3{1.5f, 2.2f, 1.5f};
  collider.center = {0.f, collider.size.y / 2.f, 0.f};
  addRenderer(part, isTree ? "Bark" : "Stone",
              isTree ? core::RgbaF{0.4f, 0.3f, 0.2f, 1.f} : core::RgbaF{0.5f, 0.5f, 0.5f, 1.f});
  part.addComponent<tlk2::TLK2_CG_Game_Tree>().isTree = isTree;
}

void buildCultureSquare(World& world, const host::Terrain& terrain, const Placed& placed) {
  GameObject& square = world.createObject(placed.name);
  square.transform().setPosition(onGround(terrain, placed.x, placed.z));
  auto& culture = square.addComponent<tlk2::TLK2_CG_Game_CultureSquare>();
  culture.growthSpeed = 1.f;
  culture.growthAmount = 0.1f;  // from planted (0.1) to grown (0.5) in 4 seconds
  GameObject& dirt = world.createObject("Dirt", &square);
  auto& collider = dirt.addComponent<host::BoxCollider>();
  collider.size = {2.f, 0.2f, 2.f};
  collider.center = {0.f, 0.1f, 0.f};
  addRenderer(dirt, "Soil", {0.35f, 0.25f, 0.15f, 1.f});
}

void buildPortal(World& world, const host::Terrain& terrain, float x) {
  GameObject& portal = world.createObject("Portal");
  portal.transform().setPosition(onGround(terrain, x, 0.f));
  auto& volume = portal.addComponent<host::BoxCollider>();
  volume.size = {0.5f, 3.f, 4.f};
  volume.center = {0.f, 1.5f, 0.f};
  volume.setTrigger(true);
  portal.addComponent<tlk2::TLK2_CG_Game_Portal>();
}

struct Hud {
  host::ui::Text* wood;
  host::ui::Text* rock;
  host::ui::Text* wheat;
  host::ui::Text* treeSeeds;
  host::ui::Text* wheatSeeds;
  GameObject* cultureCraft;
  GameObject* help;
  GameObject* canvas;
};

Hud buildHud(World& world, tlk2::TLK2_CG_Game_Manager& manager) {
  world.createObject("EventSystem").addComponent<host::ui::EventSystem>();
  GameObject& canvas = world.createObject("Canvas");
  Hud hud{&addText(world, canvas, "WoodText"),
          &addText(world, canvas, "RockText"),
          &addText(world, canvas, "WheatText"),
          &addText(world, canvas, "TreeSeedsText"),
          &addText(world, canvas, "WheatSeedsText"),
          nullptr,
          nullptr,
          &canvas};
  GameObject& craft = world.createObject("CultureCraft", &canvas);
  addText(world, craft, "Recipe", "Click to build a culture: 20 wood and 30 rock");
  hud.cultureCraft = &craft;
  GameObject& help = world.createObject("CultureHelpText", &canvas);
  help.addComponent<host::ui::Text>();
  help.setActive(false);
  hud.help = &help;
  addButton(world, canvas, "SaveButton", [target = host::Ref(manager)] {
    if (target) target->save();
  });
  addButton(world, canvas, "MenuButton", [target = host::Ref(manager)] {
    if (target) target->goToMenu();
  });
  addButton(world, canvas, "QuitButton", [&world] { world.application().quit(); });
  return hud;
}

// The first-person player package's body with the example game's view on it.
tlk2::TLK2_CG_Player& buildPlayer(World& world, host::Terrain& terrain, const WorldLayout& layout,
                                  const Hud& hud) {
  host::packages::FirstPersonController& controller = host::packages::createFirstPersonPlayer(world);
  controller.transform().setPosition(layout.playerStart);
  controller.ground = &terrain;
  GameObject& view = *controller.view;

  GameObject& axe = world.createObject("Axe", &view);
  auto& swing = axe.addComponent<host::Animation>();
  swing.clip = host::AnimationClip::make("Swing", kAxeSwingSeconds);

  GameObject& preview = world.createObject("CulturePreview");
  addRenderer(preview, "Preview", {0.55f, 0.45f, 0.35f, 0.4f});
  preview.setActive(false);

  GameObject& spawn = world.createObject("NewWorldSpawnPoint");
  spawn.transform().setPosition(onGround(terrain, layout.spawnPoint.x, layout.spawnPoint.z));

  auto& player = view.addComponent<tlk2::TLK2_CG_Player>();
  player.AxeAnimation = &swing;
  player.woodText = hud.wood;
  player.rockText = hud.rock;
  player.WheatText = hud.wheat;
  player.TreeSeedsText = hud.treeSeeds;
  player.WheatSeedsText = hud.wheatSeeds;
  player.Preview = &preview;
  player.terrain = &terrain;
  player.CultureObj = kCultureTemplate;
  player.CultureCraft = hud.cultureCraft;
  player.cultureHelpText = hud.help;
  player.newWorldSpawnPoint = &spawn;
  return player;
}

void buildWorld(World& world, const WorldLayout& layout) {
  addSaveManager(world);
  auto& manager = world.createObject("Game Manager").addComponent<tlk2::TLK2_CG_Game_Manager>();
  host::Terrain& terrain = buildTerrain(world, layout);
  addSound(world.createObject("Ambience"), "Wind", 60.f, true).play();
  for (const Placed& tree : layout.trees) buildTree(world, terrain, tree, true);
  for (const Placed& rock : layout.rocks) buildTree(world, terrain, rock, false);
  for (const Placed& square : layout.squares) buildCultureSquare(world, terrain, square);
  buildPortal(world, terrain, layout.portalX);
  const Hud hud = buildHud(world, manager);
  tlk2::TLK2_CG_Player& player = buildPlayer(world, terrain, layout, hud);
  // Last, so it reads the counters after the player has shown them this frame.
  hud.canvas->addComponent<CompleteGameTimeline>().player = &player;
}

// Six trees, then six rocks, a culture square and an empty one, then the
// portal; one more tree stands behind the path.
WorldLayout greenWorld() {
  WorldLayout layout{TLK2_CG_Scenes::kWorldScene,
                     [](float x, float z) { return 0.2f * std::sin(0.15f * x) * std::cos(0.2f * z); },
                     {},
                     {},
                     {{"CultureSquare_01", 36.f, 1.5f}, {"CultureSquare_02", 36.f, -2.5f}},
                     {0.f, 0.f, 0.f},
                     {40.f, 0.f, 0.f},
                     44.f};
  static const char* const trees[] = {"Tree_01", "Tree_02", "Tree_03", "Tree_04", "Tree_05", "Tree_06"};
  static const char* const rocks[] = {"Rock_01", "Rock_02", "Rock_03", "Rock_04", "Rock_05", "Rock_06"};
  for (int i = 0; i < 6; ++i) {
    layout.trees.push_back({trees[i], 3.f * static_cast<float>(i), 1.5f});
    layout.rocks.push_back({rocks[i], 18.f + 3.f * static_cast<float>(i), 1.5f});
  }
  layout.trees.push_back({"Tree_07", 20.f, -3.f});
  return layout;
}

// Three rocks and a tree on stonier ground, then the portal back.
WorldLayout rockWorld() {
  return {TLK2_CG_Scenes::kRockWorldScene,
          [](float x, float z) { return 0.3f * std::sin(0.25f * x + 1.f) * std::sin(0.2f * z); },
          {{"Tree_01", 9.f, 1.5f}},
          {{"Rock_01", 0.f, 1.5f}, {"Rock_02", 3.f, 1.5f}, {"Rock_03", 6.f, 1.5f}},
          {},
          {-5.f, 0.f, -5.f},
          {0.f, 0.f, 0.f},
          12.f};
}

}  // namespace

void registerCompleteGame(World& world) {
  registerTemplates(world);
  world.scenes().add(TLK2_CG_Scenes::kMenuScene, buildMenu);
  world.scenes().add(TLK2_CG_Scenes::kWorldScene, [](World& w) { buildWorld(w, greenWorld()); });
  world.scenes().add(TLK2_CG_Scenes::kRockWorldScene, [](World& w) { buildWorld(w, rockWorld()); });
}

}  // namespace content
