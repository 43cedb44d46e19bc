/*
 * Builds the example game: a menu scene and two worlds that share one builder. The menu wires its
 * controls to a manager component, which receives pointers to the fields, list and notice it works
 * with. Each world is described by a WorldLayout and turned into objects in a fixed order: terrain
 * first, as everything else is placed at its height, then scenery, HUD and finally the player, who
 * is given pointers to all of these. Objects made during play come from named templates, which are
 * registered before the scenes.
 */
#include "content/CompleteGameScenes.hpp"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/CompleteGameMenuTimeline.hpp"
#include "content/CompleteGameTimeline.hpp"
#include "content/SceneKit.hpp"
#include "content/ShownWhilePointerFree.hpp"
#include "content/UiKit.hpp"
#include "core/Euler.hpp"
#include "host/animation/Animation.hpp"
#include "host/audio/AudioSource.hpp"
#include "host/core/Scenes.hpp"
#include "host/core/Templates.hpp"
#include "host/core/World.hpp"
#include "host/packages/FirstPersonController.hpp"
#include "host/physics/BoxCollider.hpp"
#include "host/physics/Terrain.hpp"
#include "host/physics/TerrainMesh.hpp"
#include "host/platform/Application.hpp"
#include "host/render/Quality.hpp"
#include "host/render/Renderer.hpp"
#include "host/ui/Button.hpp"
#include "host/ui/Dropdown.hpp"
#include "host/ui/InputField.hpp"
#include "host/ui/RectTransform.hpp"
#include "host/ui/Slider.hpp"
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

// Serves as the template's key, as the row object's name and as the value given to the menu's
// SaveItemBase, so the three stay in step.
constexpr const char* kSlotRowTemplate = "TLK2_CG_SaveItem";
constexpr const char* kCultureTemplate = "TLK2_CG_Culture";
constexpr float kAxeSwingSeconds = 0.25f;
constexpr float kSlotRowHeight = 112.f;
constexpr core::Vec2 kThumbnail{160.f, 90.f};

namespace kit = content::ui;
using kit::at::bottom;
using kit::at::bottomRight;
using kit::at::left;
using kit::at::right;
using kit::at::top;
using kit::at::topLeft;
using kit::at::topRight;

// --- how the world looks ------------------------------------------------------------

using host::PrimitiveType;
using scene::Look;

namespace looks {
const Look trunk{"Bark", PrimitiveType::Cylinder, {0.42f, 0.29f, 0.18f, 1.f}};
const Look crown{"Leaves", PrimitiveType::Sphere, {0.20f, 0.52f, 0.22f, 1.f}};
const Look stone{"Stone", PrimitiveType::Sphere, {0.55f, 0.55f, 0.57f, 1.f}};
const Look soil{"Soil", PrimitiveType::Cube, {0.36f, 0.24f, 0.13f, 1.f}};
const Look wheat{"Wheat", PrimitiveType::Cylinder, {0.93f, 0.80f, 0.30f, 1.f}};
const Look cultureWalls{"Culture", PrimitiveType::Cube, {0.74f, 0.60f, 0.42f, 1.f}};
const Look cultureRoof{"Roof", PrimitiveType::Cube, {0.62f, 0.22f, 0.16f, 1.f}};
// An alpha of 0.4 lets the ground show through, which tells the preview apart from a built
// culture.
const Look previewWalls{"Preview", PrimitiveType::Cube, {0.55f, 0.75f, 0.95f, 0.4f}};
const Look portalPost{"PortalStone", PrimitiveType::Cube, {0.30f, 0.28f, 0.34f, 1.f}};
const Look portalVeil{"PortalGlow", PrimitiveType::Cube, {0.55f, 0.30f, 0.95f, 0.7f}};
}  // namespace looks

// A tree: a trunk of 3 units and a crown over it; a rock: two boulders. The
// hit part's collider is 0.8 x 4 x 0.8 for a tree, 1.5 x 2.2 x 1.5 for a rock.
const scene::Part treeParts[] = {
    {looks::trunk, scene::at({0.f, 1.5f, 0.f}, {0.5f, 1.5f, 0.5f})},
    {looks::crown, scene::at({0.f, 3.8f, 0.f}, {2.6f, 2.4f, 2.6f})},
};
const scene::Part rockParts[] = {
    {looks::stone, {{0.f, 0.7f, 0.f}, {0.f, 20.f, 10.f}, {1.8f, 1.4f, 1.6f}}},
    {looks::stone, scene::at({0.5f, 1.4f, -0.2f}, {0.9f, 0.8f, 0.9f})},
};
// A grown stand of wheat at its full scale (the square scales it from planted to grown).
constexpr float kStalkSpacing = 1.1f;
constexpr core::Vec3 kStalkSize{0.25f, 1.5f, 0.25f};
// A culture: a small barn on its plot.
const scene::Part barnParts[] = {
    {looks::cultureWalls, scene::at({0.f, 0.8f, 0.f}, {2.f, 1.6f, 2.f})},
    {looks::cultureRoof, scene::at({0.f, 1.8f, 0.f}, {2.3f, 0.4f, 2.3f})},
};

// Sets out nine stalks in a 3 x 3 grid centred on the object, from -1.1 to 1.1 on both axes.
void addWheatStalks(World& world, GameObject& wheat) {
  for (int row = -1; row <= 1; ++row) {
    for (int column = -1; column <= 1; ++column) {
      // The cylinder mesh is 2 units high at scale 1, so a y scale of 1.5 makes a stalk 3 units
      // high. Placing its centre at that same 1.5 puts its foot at 0; a different height therefore
      // needs no second change here.
      const core::Vec3 place{kStalkSpacing * static_cast<float>(column), kStalkSize.y,
                             kStalkSpacing * static_cast<float>(row)};
      scene::shape(world, "Stalk", looks::wheat, scene::at(place, kStalkSize), &wheat);
    }
  }
}

void addSaveManager(World& world) { world.createObject("Save Manager").addComponent<tlk2::TLK2_Manager>(); }

// Attaches a source with its clip but does not start it. Background sounds are started by the
// caller through the returned reference; the sounds of trees and rocks are left silent.
host::AudioSource& addSound(GameObject& object, const char* clip, float length, bool loop = false) {
  auto& source = object.addComponent<host::AudioSource>();
  source.setClip(host::AudioClip::make(clip, length));
  source.setLoop(loop);
  return source;
}

// --- templates ---------------------------------------------------------------------

void registerTemplates(World& world) {
  // The template functions run later, whenever an object is asked for, and use the world passed to
  // them. They capture nothing, so they do not depend on the world reference given to this
  // function.
  world.templates().add(tlk2::TLK2_CG_Game_CultureSquare::kWheatTemplate, [](World& w) -> GameObject& {
    GameObject& wheat = w.createObject("Wheat");
    addWheatStalks(w, wheat);
    return wheat;
  });
  world.templates().add(kCultureTemplate, [](World& w) -> GameObject& {
    GameObject& culture = w.createObject("Culture");
    scene::addParts(w, culture, barnParts);
    // Repeats the key under which this template is registered, so that the name kept on the object
    // leads back to the template that can make it again. If the two differed, that link would be
    // lost.
    culture.addComponent<tlk2::TLK2_GameObjectListener>().ResourceName = kCultureTemplate;
    return culture;
  });
  world.templates().add(kSlotRowTemplate, [](World& w) -> GameObject& {
    // The slot list's column stretches the row across and stacks the rows.
    GameObject& row = w.createObject(kSlotRowTemplate);
    // The height of 112 leaves 11 units above and below the 90 high thumbnail.
    row.addComponent<host::ui::RectTransform>().sizeDelta = {1.f, kSlotRowHeight};
    auto& choose = row.addComponent<tlk2::TLK2_CG_MainMenu_SaveButton>();
    // Each row carries its own component for the choice, so a click needs no search for the row
    // that was hit.
    row.addComponent<host::ui::Button>().addClickListener(choose,
                                                          &tlk2::TLK2_CG_MainMenu_SaveButton::selectSave);
    // The names "ThumbMask", "Thumbnail" and "Name" are part of an agreement:
    // CompleteGameMenuTimeline finds these children by them, and renaming one here would leave its
    // log without the thumbnail or the slot name.
    auto& mask = kit::panel(w, row, "ThumbMask", kit::pinned(left, {12.f, 0.f}, kThumbnail), {0.f, 0.f, 0.f, 1.f});
    auto& thumbnail = kit::panel(w, mask.gameObject(), "Thumbnail", kit::filling(), {1.f, 1.f, 1.f, 1.f});
    thumbnail.preserveAspect = true;
    // The text starts to the right of the picture: an inset of 12, the thumbnail's 160 and a gap
    // of 20 make 192.
    const float textX = 12.f + kThumbnail.x + 20.f;
    // The name takes the units from 12 to 56 below the row's top edge and the path those from 64
    // to 100, so both lines fit in the row's 112.
    kit::text(w, row, "Name", "", kit::pinned(topLeft, {textX, -12.f}, {560.f, 44.f}),
              {kit::look::headingSize, host::TextAnchor::MiddleLeft, kit::look::ink, false});
    auto& path = kit::text(w, row, "Path", "", kit::pinned(topLeft, {textX, -64.f}, {620.f, 36.f}),
                           {kit::look::smallSize, host::TextAnchor::MiddleLeft, kit::look::dimInk, false});
    // A long path shrinks to fit its line rather than being cut off.
    path.style.bestFit = true;
    path.style.minSize = 10;
    path.style.maxSize = kit::look::smallSize;
    return row;
  });
}

// --- the menu ----------------------------------------------------------------------

constexpr core::Vec2 kWideButton{592.f, 64.f};

// Creates the manager early and fills in its fields as the controls come into being. Buttons call
// its methods directly; the two settings controls go through small listeners. A new control
// therefore has to be both wired to the manager and, if the manager is to read it, stored in one
// of its fields.
void buildMenu(World& world) {
  addSaveManager(world);
  world.createObject("EventSystem").addComponent<host::ui::EventSystem>();
  GameObject& music = world.createObject("Menu Music");
  // Loops for as long as the menu is open; the same source is handed to the manager below as one
  // of its sources.
  addSound(music, "MenuTheme", 90.f, true).play();

  GameObject& canvas = kit::canvas(world, "Canvas");
  // The backdrop fills the canvas, and as a raycast target it would take part in pointer hits; it
  // is there just to be seen.
  kit::panel(world, canvas, "Background", kit::over(kit::filling()), kit::look::backdrop).raycastTarget = false;
  GameObject& holder = world.createObject("Main Menu Manager", &canvas);
  auto& menu = holder.addComponent<tlk2::TLK2_CG_MainMenu_Manager>();
  menu.DefaultSceneToLoad = TLK2_CG_Scenes::kWorldScene;
  // This is the name of a template and not an object: rows are made from it when there are slots
  // to list.
  menu.SaveItemBase = kSlotRowTemplate;
  menu.sources = {music.getComponent<host::AudioSource>()};

  kit::text(world, canvas, "Title", "Culture Square", kit::pinned(top, {0.f, -50.f}, {1200.f, 110.f}),
            {kit::look::titleSize, host::TextAnchor::MiddleCenter, kit::look::accent, false});

  GameObject& newGame = kit::headedColumn(world, canvas, "NewGamePanel", "New game", kit::pinned(topLeft, {120.f, -200.f}, {640.f, 260.f}), 16.f);
  menu.IF_Name = &kit::inputField(world, newGame, "NameField", "Name of the new slot", kit::sized(kWideButton));
  kit::button(world, newGame, "NewGameButton", "New Game", kit::sized(kWideButton), menu, &tlk2::TLK2_CG_MainMenu_Manager::newGame);

  // The panel starts 40 units below the one above, which ends at 200 + 260 = 460. It reaches down
  // to 840, the same line at which the slots panel on the right ends.
  GameObject& settings = kit::headedColumn(world, canvas, "SettingsPanel", "Settings", kit::pinned(topLeft, {120.f, -500.f}, {640.f, 340.f}), 16.f);
  GameObject& qualityRow = kit::labelledRow(world, settings, "QualityRow", "Quality", kit::sized(kWideButton));
  // The options are taken from the quality service, so the list follows whatever levels the host
  // offers, in the host's order.
  auto& quality = kit::dropdown(world, qualityRow, "QualityDropdown", world.service<host::Quality>().levelNames(), kit::controlPlace());
  // The listener holds a Ref and tests it, so a change arriving after the manager has gone does
  // nothing. The new index is ignored: updateValues takes no argument, and the manager has the
  // dropdown itself to read from.
  quality.addValueChangedListener([target = host::Ref(menu)](int) {
    if (target) target->updateValues();
  });
  menu.DD_Quality = &quality;
  GameObject& soundRow = kit::labelledRow(world, settings, "SoundRow", "Sound", kit::sized(kWideButton));
  auto& sound = kit::slider(world, soundRow, "SoundSlider", kit::controlPlace());
  // Guarded in the same way as the quality listener, with the slider's value ignored as well.
  sound.addValueChangedListener([target = host::Ref(menu)](float) {
    if (target) target->updateValues();
  });
  menu.S_Sound = &sound;
  kit::button(world, settings, "SaveSettingsButton", "Keep these settings", kit::sized(kWideButton), menu,
              &tlk2::TLK2_CG_MainMenu_Manager::saveMenuValues);

  const core::Vec2 slotsSize{900.f, 640.f};
  GameObject& slots = kit::headedPanel(world, canvas, "SlotsPanel", "Saved games", kit::pinned(topRight, {-120.f, -200.f}, slotsSize));
  // The list begins below the panel's heading plus one padding, and loses a padding on each side
  // of the panel's 900. Its content object becomes the manager's ContentObj, which is also where
  // the timeline looks for rows.
  menu.ContentObj = &kit::scrollList(world, slots, "Saves",
                                     kit::pinned(topLeft, {kit::look::panelPadding, -(kit::look::headingHeight + kit::look::panelPadding)}, {slotsSize.x - 2.f * kit::look::panelPadding, 440.f}),
                                     10.f);
  GameObject& slotButtons = kit::element(world, slots, "SlotButtons", kit::pinned(bottom, {0.f, kit::look::panelPadding}, {slotsSize.x - 2.f * kit::look::panelPadding, 64.f}));
  kit::row(slotButtons, 16.f, host::TextAnchor::MiddleLeft);
  kit::button(world, slotButtons, "PlayButton", "Play the chosen slot", kit::sized({400.f, 64.f}), menu, &tlk2::TLK2_CG_MainMenu_Manager::playGame);
  kit::button(world, slotButtons, "OpenFolderButton", "Open the saves folder", kit::sized({400.f, 64.f}), menu,
              &tlk2::TLK2_CG_MainMenu_Manager::openSavesFolder);

  // Starts empty; the manager keeps the pointer so that it can show messages here.
  menu.T_Notice = &kit::text(world, canvas, "Notice", "", kit::pinned(bottom, {0.f, 150.f}, {1600.f, 60.f}),
                             {kit::look::smallSize, host::TextAnchor::MiddleCenter, kit::look::accent, true});
  kit::button(world, canvas, "QuitButton", "Quit", kit::pinned(bottomRight, {-120.f, 60.f}, {240.f, 64.f}),
              [&world] { world.application().quit(); });
  // Added at the end, when the name field exists; without that field the timeline would switch
  // itself off.
  canvas.addComponent<CompleteGameMenuTimeline>().menu = &menu;
}

// --- the two worlds ----------------------------------------------------------------

struct Placed {
  // Holds no height: y is taken from the terrain when the object is placed. The name is a plain
  // pointer, so it must refer to text that outlives the layout, as string literals do.
  const char* name;
  float x;
  float z;
};

// One world of the example game, as its designer laid it out. The player
// walks along z = 0; trees, rocks and culture squares stand beside that path.
struct WorldLayout {
  // Data alone; buildWorld turns it into objects. The fields are filled by position in the two
  // functions below, so a new field must go at the end or both initialisers must be adjusted.
  const char* scene;
  // Gives the ground height at a world position, not at a position relative to the terrain's
  // corner.
  std::function<float(float x, float z)> ground;
  Look surface;  // the terrain's colour (drawn on its own mesh)
  scene::Lighting lighting;
  std::vector<Placed> trees;
  std::vector<Placed> rocks;
  std::vector<Placed> squares;
  core::Vec3 playerStart;
  core::Vec3 spawnPoint;  // where the player arrives through the portal
  float portalX;
};

constexpr float kGroundWidth = 80.f;
constexpr float kGroundLength = 40.f;
// With this corner the ground covers x from -20 to 60 and z from -20 to 20. Whatever a layout
// places, the portal included, should stay inside that.
constexpr core::Vec3 kGroundCorner{-20.f, 0.f, -20.f};

// Samples the layout's height function on a grid one unit apart and builds both the terrain data
// and the visible mesh from it.
host::Terrain& buildTerrain(World& world, const WorldLayout& layout) {
  GameObject& object = world.createObject("Terrain");
  object.transform().setPosition(kGroundCorner);
  auto& terrain = object.addComponent<host::Terrain>();
  // A width of 80 units needs 81 samples, since both edges have one; likewise 41 for the length,
  // which makes 3321 heights.
  const int columns = static_cast<int>(kGroundWidth) + 1;
  const int rows = static_cast<int>(kGroundLength) + 1;
  std::vector<float> heights;
  heights.reserve(static_cast<std::size_t>(columns * rows));
  // Row by row along z, with x running fastest. The sample at row 0, column 0 belongs to the
  // corner, so its height is asked for at (-20, -20).
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column)
      heights.push_back(layout.ground(kGroundCorner.x + static_cast<float>(column),
                                      kGroundCorner.z + static_cast<float>(row)));
  }
  // The heights are moved into the terrain, so the local vector must not be used after this.
  terrain.setHeights(kGroundWidth, kGroundLength, columns, rows, std::move(heights));
  // The mesh is made from the terrain and so must follow setHeights. It uses the same grid, which
  // keeps the drawn ground in line with the heights that objects stand on.
  scene::paint(object, host::makeTerrainMesh(terrain, columns, rows), layout.surface);
  return terrain;
}

// The y passed in is a mere placeholder; the result has the ground's height, so an object whose
// origin is at its foot stands on the surface.
core::Vec3 onGround(const host::Terrain& terrain, float x, float z) {
  return {x, terrain.heightAt({x, 0.f, z}), z};
}

// A tree or rock: the whole object, named uniquely, with its sound; its hit part "Tree".
void buildTree(World& world, const host::Terrain& terrain, const Placed& placed, bool isTree) {
  // Builds two levels. The outer object has the position, the unique name and the sound; the inner
  // one has the collider, the shape and the game component. Switching the inner part off would
  // thus leave the sound in place.
  GameObject& whole = world.createObject(placed.name);
  whole.transform().setPosition(onGround(terrain, placed.x, placed.z));
  addSound(whole, isTree ? "AxeOnWood" : "AxeOnStone", 0.4f);
  // The inner part is called "Tree" for rocks too; isTree, and not the name, tells the two apart.
  GameObject& part = world.createObject("Tree", &whole);
  auto& collider = part.addComponent<host::BoxCollider>();
  collider.size = isTree ? core::Vec3{0.8f, 4.f, 0.8f} : core::Vec3{1.5f, 2.2f, 1.5f};
  // Raising the box by half its height puts its underside at the foot of the object: the centre is
  // at 2 for a tree and 1.1 for a rock.
  collider.center = {0.f, collider.size.y / 2.f, 0.f};
  if (isTree)
    scene::addParts(world, part, treeParts);
  else
    scene::addParts(world, part, rockParts);
  part.addComponent<tlk2::TLK2_CG_Game_Tree>().isTree = isTree;
}

// The square itself holds the growing logic, while its child "Dirt" has the collider and the
// visible plot.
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
  // The plot is drawn with the collider's own centre and size, so what the player sees is what can
  // be hit; a change of size belongs in the collider.
  scene::shape(world, "Plot", looks::soil, scene::at(collider.center, collider.size), &dirt);
}

// The portal stands on z = 0, the line the player walks along, with its 4 unit width lying across
// it.
void buildPortal(World& world, const host::Terrain& terrain, float x) {
  GameObject& portal = world.createObject("Portal");
  portal.transform().setPosition(onGround(terrain, x, 0.f));
  auto& volume = portal.addComponent<host::BoxCollider>();
  volume.size = {0.5f, 3.f, 4.f};
  volume.center = {0.f, 1.5f, 0.f};
  // A trigger lets the player pass and reports the touch; a solid box would block the way.
  volume.setTrigger(true);
  portal.addComponent<tlk2::TLK2_CG_Game_Portal>();
  // Two standing stones, a lintel and the glowing veil the player walks through.
  const scene::Part frame[] = {
      {looks::portalPost, scene::at({0.f, 1.6f, 2.3f}, {0.6f, 3.2f, 0.6f})},
      {looks::portalPost, scene::at({0.f, 1.6f, -2.3f}, {0.6f, 3.2f, 0.6f})},
      {looks::portalPost, scene::at({0.f, 3.4f, 0.f}, {0.7f, 0.5f, 5.2f})},
      {looks::portalVeil, scene::at(volume.center, {0.1f, volume.size.y, volume.size.z})},
  };
  // The sizes fit together: posts centred at 2.3 and 0.6 wide have inner faces at 2.0, the half
  // width of the volume, and outer faces at 2.6, half the lintel's 5.2. The lintel's underside at
  // 3.15 overlaps the posts' tops at 3.2. Changing the volume's width means moving the posts and
  // resizing the lintel as well.
  scene::addParts(world, portal, frame);
}

// Carries the HUD's pieces from buildHud to the player and the timeline. The pointers do not own
// anything; the objects belong to the world.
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

// One counter of the HUD: its label, and the number the player's counts show beside it.
host::ui::Text& counterRow(World& world, GameObject& counters, const char* name, const char* label) {
  // The number has the bare name, such as "WoodText", and the row and label add a suffix. Label
  // and number take 240 and 90 of the 340, which leaves 10 between them.
  GameObject& row = kit::element(world, counters, std::string(name) + "Row", kit::sized({340.f, 44.f}));
  kit::text(world, row, std::string(name) + "Label", label, kit::pinned(left, {0.f, 0.f}, {240.f, 44.f}),
            {kit::look::bodySize, host::TextAnchor::MiddleLeft, kit::look::dimInk, false});
  return kit::text(world, row, name, "0", kit::pinned(right, {0.f, 0.f}, {90.f, 44.f}),
                   {kit::look::bodySize, host::TextAnchor::MiddleRight, kit::look::ink, false});
}

// Takes the manager because the Save and Menu buttons call its methods; it must exist before the
// HUD is built.
Hud buildHud(World& world, tlk2::TLK2_CG_Game_Manager& manager) {
  world.createObject("EventSystem").addComponent<host::ui::EventSystem>();
  GameObject& canvas = kit::canvas(world, "Canvas");
  // The height of 1 is just a start, since growsWithContent below fits the panel to its rows. The
  // width is final: a row of 340 plus 20 on either side gives 380.
  GameObject& counters = kit::panel(world, canvas, "Counters", kit::pinned(topLeft, {30.f, -30.f}, {380.f, 1.f})).gameObject();
  kit::column(counters, 4.f, host::TextAnchor::UpperLeft, {20.f, 20.f, 16.f, 16.f});
  kit::growsWithContent(counters);
  // A braced initialiser is evaluated from left to right, so the rows are created, and stacked, in
  // the order written. The two null entries are filled in further down, once their objects exist.
  Hud hud{&counterRow(world, counters, "WoodText", "Wood"),
          &counterRow(world, counters, "RockText", "Rock"),
          &counterRow(world, counters, "WheatText", "Wheat"),
          &counterRow(world, counters, "TreeSeedsText", "Tree seeds"),
          &counterRow(world, counters, "WheatSeedsText", "Wheat seeds"),
          nullptr,
          nullptr,
          &canvas};
  GameObject& craft = kit::panel(world, canvas, "CultureCraft", kit::pinned(top, {0.f, -30.f}, {900.f, 70.f})).gameObject();
  // The costs are typed into the text and not read from the game's rules, so a change to what a
  // culture costs has to be repeated here.
  kit::text(world, craft, "Recipe", "Click to build a culture: 20 wood and 30 rock", kit::filling(20.f, 0.f, 20.f, 0.f),
            {kit::look::bodySize, host::TextAnchor::MiddleCenter, kit::look::accent, false});
  hud.cultureCraft = &craft;
  GameObject& help = kit::text(world, canvas, "CultureHelpText", "", kit::pinned(bottom, {0.f, 60.f}, {1200.f, 90.f}),
                               {kit::look::headingSize, host::TextAnchor::LowerCenter, kit::look::ink, true})
                         .gameObject();
  // Hidden until it is needed; the pointer in the Hud lets the player bring it back, which a
  // search that skips inactive objects could not.
  help.setActive(false);
  hud.help = &help;
  GameObject& buttons = kit::element(world, canvas, "PointerButtons", kit::pinned(right, {-40.f, 0.f}, {280.f, 240.f}));
  kit::column(buttons, 16.f, host::TextAnchor::MiddleCenter);
  kit::button(world, buttons, "SaveButton", "Save", kit::sized({280.f, 64.f}), manager, &tlk2::TLK2_CG_Game_Manager::save);
  kit::button(world, buttons, "MenuButton", "Menu", kit::sized({280.f, 64.f}), manager, &tlk2::TLK2_CG_Game_Manager::goToMenu);
  kit::button(world, buttons, "QuitButton", "Quit", kit::sized({280.f, 64.f}), [&world] { world.application().quit(); });
  // Sits on the canvas and not on the buttons it controls, so hiding them does not stop the
  // component that has to show them again.
  canvas.addComponent<ShownWhilePointerFree>().target = &buttons;
  return hud;
}

// The first-person player package's body with the example game's view on it.
tlk2::TLK2_CG_Player& buildPlayer(World& world, host::Terrain& terrain, const WorldLayout& layout,
                                  const Hud& hud) {
  // The package makes the body and its view; this function adds the camera, the axe and the game's
  // own component. The terrain and HUD must be complete, because the player receives pointers into
  // both.
  host::packages::FirstPersonController& controller = host::packages::createFirstPersonPlayer(world);
  controller.transform().setPosition(layout.playerStart);
  controller.ground = &terrain;
  GameObject& view = *controller.view;
  // The view becomes the main camera, so whatever hangs on it moves with the player's gaze.
  scene::mainCamera(view);

  // A child of the view, so that it stays in the player's hand; here it has just an animation and
  // no shape.
  GameObject& axe = world.createObject("Axe", &view);
  auto& swing = axe.addComponent<host::Animation>();
  swing.clip = host::AnimationClip::make("Swing", kAxeSwingSeconds);

  GameObject& preview = world.createObject("CulturePreview");
  // Uses the pose of the barn's walls, barnParts[0], so the ghost has the same size and height as
  // the building that will replace it. That part must stay first in the array.
  scene::shape(world, "PreviewBarn", looks::previewWalls, barnParts[0].pose, &preview);
  // Inactive at first; the player component holds the pointer with which to show it.
  preview.setActive(false);

  GameObject& spawn = world.createObject("NewWorldSpawnPoint");
  // The height comes from the terrain, so the y given in the layout's spawnPoint is not used.
  spawn.transform().setPosition(onGround(terrain, layout.spawnPoint.x, layout.spawnPoint.z));

  // Goes on the view and not on the body, so its own transform is the camera's.
  auto& player = view.addComponent<tlk2::TLK2_CG_Player>();
  player.AxeAnimation = &swing;
  player.woodText = hud.wood;
  player.rockText = hud.rock;
  player.WheatText = hud.wheat;
  player.TreeSeedsText = hud.treeSeeds;
  player.WheatSeedsText = hud.wheatSeeds;
  player.Preview = &preview;
  player.terrain = &terrain;
  // A template key like the one in the culture's listener, so cultures the player builds are the
  // same kind of object.
  player.CultureObj = kCultureTemplate;
  player.CultureCraft = hud.cultureCraft;
  player.cultureHelpText = hud.help;
  player.newWorldSpawnPoint = &spawn;
  return player;
}

// The order carries dependencies: scenery needs the terrain, the HUD needs the manager, and the
// player needs both terrain and HUD.
void buildWorld(World& world, const WorldLayout& layout) {
  addSaveManager(world);
  auto& manager = world.createObject("Game Manager").addComponent<tlk2::TLK2_CG_Game_Manager>();
  host::Terrain& terrain = buildTerrain(world, layout);
  scene::light(world, layout.lighting);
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
  // The tree and rock lists are left empty here and filled by the loop below; the remaining values
  // are final.
  WorldLayout layout{TLK2_CG_Scenes::kWorldScene,
                     [](float x, float z) { return 0.2f * std::sin(0.15f * x) * std::cos(0.2f * z); },
                     {"Grass", PrimitiveType::Plane, {0.34f, 0.62f, 0.26f, 1.f}},
                     {{50.f, -30.f, 0.f}, {1.f, 0.96f, 0.86f, 1.f}, 1.1f, {0.35f, 0.40f, 0.48f, 1.f}},
                     {},
                     {},
                     {{"CultureSquare_01", 36.f, 1.5f}, {"CultureSquare_02", 36.f, -2.5f}},
                     {0.f, 0.f, 0.f},
                     {40.f, 0.f, 0.f},
                     44.f};
  static const char* const trees[] = {"Tree_01", "Tree_02", "Tree_03", "Tree_04", "Tree_05", "Tree_06"};
  static const char* const rocks[] = {"Rock_01", "Rock_02", "Rock_03", "Rock_04", "Rock_05", "Rock_06"};
  for (int i = 0; i < 6; ++i) {
    // The spacing is 3 units: trees stand at x = 0 to 15 and rocks follow from 18 to 33, so the
    // row has no gap. The squares at 36, the arrival point at 40 and the portal at 44 continue
    // from there, and a longer row would run into them.
    layout.trees.push_back({trees[i], 3.f * static_cast<float>(i), 1.5f});
    layout.rocks.push_back({rocks[i], 18.f + 3.f * static_cast<float>(i), 1.5f});
  }
  // Stands on the other side of the path from the row, at z = -3.
  layout.trees.push_back({"Tree_07", 20.f, -3.f});
  return layout;
}

// Three rocks and a tree on stonier ground, then the portal back.
WorldLayout rockWorld() {
  // The empty list is the one for squares, so nothing can be planted here. Names such as "Tree_01"
  // repeat those of the green world, which is fine because each world is a scene of its own.
  // Arrival is at the origin, next to the first rock, and the way back is at x = 12, 3 units past
  // the tree.
  return {TLK2_CG_Scenes::kRockWorldScene,
          [](float x, float z) { return 0.3f * std::sin(0.25f * x + 1.f) * std::sin(0.2f * z); },
          {"Gravel", PrimitiveType::Plane, {0.47f, 0.44f, 0.41f, 1.f}},
          {{35.f, 60.f, 0.f}, {0.80f, 0.82f, 0.95f, 1.f}, 0.8f, {0.30f, 0.30f, 0.36f, 1.f}},
          {{"Tree_01", 9.f, 1.5f}},
          {{"Rock_01", 0.f, 1.5f}, {"Rock_02", 3.f, 1.5f}, {"Rock_03", 6.f, 1.5f}},
          {},
          {-5.f, 0.f, -5.f},
          {0.f, 0.f, 0.f},
          12.f};
}

}  // namespace

// Templates come first, then the scenes that use them by name.
void registerCompleteGame(World& world) {
  registerTemplates(world);
  world.scenes().add(TLK2_CG_Scenes::kMenuScene, buildMenu);
  // The layout is made anew on each load and ends when buildWorld returns, so nothing in the scene
  // may keep a reference to it.
  world.scenes().add(TLK2_CG_Scenes::kWorldScene, [](World& w) { buildWorld(w, greenWorld()); });
  world.scenes().add(TLK2_CG_Scenes::kRockWorldScene, [](World& w) { buildWorld(w, rockWorld()); });
}

}  // namespace content
