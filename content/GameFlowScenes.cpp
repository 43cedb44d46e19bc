/*
 * Registers a builder for the main menu and one for each row of the level table, then the loading
 * scene; a builder creates its scene's objects and wires them together. A level's row decides its
 * look and where its exit leads, and the first eight rows also give the menu's level buttons their
 * targets. The main menu and the levels build the same pause menu, and the volume sliders act on
 * one shared mixer. References are handed over during construction, so an object has to exist
 * before the helper that points at it runs.
 */
#include "content/GameFlowScenes.hpp"

#include <memory>
#include <string>
#include <vector>

#include "content/GameFlowLevelLooks.hpp"
#include "content/GameFlowTimeline.hpp"
#include "content/UiKit.hpp"
#include "core/RgbaF.hpp"
#include "gameflow/ContinueGame.hpp"
#include "gameflow/DeletePlayerPrefs.hpp"
#include "gameflow/FadeCamera.hpp"
#include "gameflow/Hyperlinks.hpp"
#include "gameflow/InterstitialAds.hpp"
#include "gameflow/LevelChangeVolume.hpp"
#include "gameflow/LevelItemsConfiguration.hpp"
#include "gameflow/LevelSelectItem.hpp"
#include "gameflow/LevelSystem.hpp"
#include "gameflow/LoadSceneButton.hpp"
#include "gameflow/MainMenu_KeyboardController.hpp"
#include "gameflow/Menu.hpp"
#include "gameflow/MoveScene.hpp"
#include "gameflow/OptionsMenu.hpp"
#include "gameflow/PauseMenu.hpp"
#include "gameflow/PauseMenuOptions.hpp"
#include "gameflow/Shop.hpp"
#include "gameflow/adDisplay.hpp"
#include "host/animation/Animator.hpp"
#include "host/audio/AudioMixer.hpp"
#include "host/core/Scenes.hpp"
#include "host/core/StaticState.hpp"
#include "host/core/World.hpp"
#include "host/packages/Fader.hpp"
#include "host/packages/LoadingScreen.hpp"
#include "host/packages/MenuScreen.hpp"
#include "host/packages/ProgressSceneLoader.hpp"
#include "host/physics/BoxCollider.hpp"
#include "host/physics/Rigidbody.hpp"
#include "host/platform/SettingsAsset.hpp"
#include "host/render/Camera.hpp"
#include "host/render/Material.hpp"
#include "host/render/Quality.hpp"
#include "host/render/Renderer.hpp"
#include "host/ui/Button.hpp"
#include "host/ui/CanvasGroup.hpp"
#include "host/ui/Dropdown.hpp"
#include "host/ui/EventSystem.hpp"
#include "host/ui/EventTrigger.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/Slider.hpp"
#include "host/ui/Text.hpp"

namespace content {
namespace {

using host::GameObject;
using host::World;
using host::ui::Button;

// One level of the chain: its scene, the next one, and the level index its exit stores.
struct Level {
  const char* scene;
  // Reaches MoveScene as a name, but is turned into a build index for the level that takes the
  // simpler exit. The last row leads back to MainMenu.
  const char* next;
  // Copied to MoveScene by makeExit. It is not simply the row's position: the first two rows hold
  // 9 and 10, so a new row needs a value chosen for it.
  int exitLevelIndex;
};

// In build order after the main menu; the indices are those the continue button maps back.
const Level levels[] = {
    {"Level 1.1", "LVL 1", 9},
    {"LVL 1", "LVL 2", 10},
    {"LVL 2", "LVL 3", 2},
    {"LVL 3", "_ForestNight", 3},
    {"_ForestNight", "_ForestNightCamp", 4},
    {"_ForestNightCamp", "RavenHolm", 5},
    {"RavenHolm", "_SnowFight", 6},
    {"_SnowFight", "_MountainClimb", 7},
    {"_MountainClimb", "_glide", 8},
    {"_glide", "MainMenu", 8},
};

// The level that leaves through the simpler volume, by build index.
constexpr const char* kSimpleExitLevel = "RavenHolm";

// The master mixer asset: every scene of a run shares it, and a new world starts with a fresh one.
std::shared_ptr<host::AudioMixer>& sharedMixer() {
  static std::shared_ptr<host::AudioMixer> mixer;
  static const host::StaticReset reset(mixer);
  return mixer;
}

// Fills the shared pointer when it is empty, on the first request or after a reset, and otherwise
// hands out the mixer already there. It works on a reference to the static, so later callers see
// the assignment.
std::shared_ptr<host::AudioMixer> masterMixer() {
  std::shared_ptr<host::AudioMixer>& mixer = sharedMixer();
  if (!mixer) mixer = std::make_shared<host::AudioMixer>(std::vector<std::string>{"volume"});
  return mixer;
}

std::string advertisingGameId(World& world) {
  const auto settings = host::SettingsAsset::load(world.paths(), "ads");
  return settings && settings->has("gameId") ? settings->string("gameId") : std::string();
}

namespace kit = content::ui;
using kit::at::bottom;
using kit::at::centre;
using kit::at::left;
using kit::at::right;
using kit::at::top;
using kit::at::topLeft;
using kit::at::topRight;

// The lowest setting of the volume slider, in the mixer's decibels; the top is 0 dB.
constexpr float kQuietestVolume = -80.f;

constexpr core::Vec2 kMenuButton{400.f, 80.f};
constexpr core::Vec2 kRowSize{472.f, 56.f};

// The options' controls on `holder` (laid out as a column of labelled rows): a quality
// dropdown showing the level in use and a master volume slider at full volume, each
// passing its choice to `options`.
void makeOptionsMenu(World& world, GameObject& holder) {
  auto& options = holder.addComponent<gameflow::OptionsMenu>();
  options.audioMixer = masterMixer();
  kit::column(holder, 12.f, host::TextAnchor::UpperLeft);
  GameObject& qualityRow = kit::labelledRow(world, holder, "QualityRow", "Quality", kit::sized(kRowSize));
  auto& quality = kit::dropdown(world, qualityRow, "Quality", world.service<host::Quality>().levelNames(), kit::controlPlace());
  // Set before the listener exists, so showing the level in use does not call SetQuality.
  quality.setValue(world.service<host::Quality>().level());
  // Captures a Ref by value, since the local reference ends with this function, and calls on only
  // while the Ref tests true.
  quality.addValueChangedListener([target = host::Ref<gameflow::OptionsMenu>(options)](int level) {
    if (target) target->SetQuality(level);
  });
  GameObject& volumeRow = kit::labelledRow(world, holder, "VolumeRow", "Volume", kit::sized(kRowSize));
  auto& volume = kit::slider(world, volumeRow, "Volume", kit::controlPlace());
  // The range goes first so that 0 falls at the top end of -80 to 0; the listener comes last, so
  // neither call reaches SetVolume.
  volume.setRange(kQuietestVolume, 0.f);
  volume.setValue(0.f);
  volume.addValueChangedListener([target = host::Ref<gameflow::OptionsMenu>(options)](float decibels) {
    if (target) target->SetVolume(decibels);
  });
}

void makeLoaders(World& world, GameObject& canvas) {
  GameObject& loaderObject = world.createObject("SceneLoader", &canvas);
  GameObject& panel = kit::panel(world, loaderObject, "LoadingPanel", kit::filling(), kit::look::backdrop).gameObject();
  kit::text(world, panel, "LoadingText", "Loading\u2026", kit::pinned(centre, {0.f, 0.f}, {600.f, 80.f}),
            {kit::look::headingSize, host::TextAnchor::MiddleCenter});
  panel.setActive(false);
  loaderObject.addComponent<host::packages::ProgressSceneLoader>().loadingPanel = &panel;

  GameObject& faderObject = world.createObject("Fader", &canvas);
  // The right side of an assignment is evaluated first, so the Animator is added to the object
  // before the Fader that refers to it.
  faderObject.addComponent<host::packages::Fader>().animator = &faderObject.addComponent<host::Animator>();
}

// The level buttons, two a row, each open once its level is reached.
void makeLevelButtons(World& world, GameObject& canvas) {
  const core::Vec2 size{560.f, 440.f};
  GameObject& panel = kit::headedPanel(world, canvas, "LevelPanel", "Levels", kit::pinned(left, {80.f, -20.f}, size));
  // GameFlowTimeline looks for an object named Levels to recognise the main menu and counts the
  // buttons among its children, so the name and the direct parentage matter.
  GameObject& levelsObject = kit::element(world, panel, "Levels", kit::panelBody(size));
  // Two cells of 248 and a gap of 16 take 512 of the panel's 560 units across; eight buttons make
  // four rows, 4 * 72 + 3 * 16 = 336 units high.
  kit::grid(levelsObject, {248.f, 72.f}, 16.f, 2, host::TextAnchor::UpperLeft);
  auto& system = levelsObject.addComponent<gameflow::LevelSystem>();
  host::Ref<Button>* slots[] = {&system.btn1, &system.btn2, &system.btn3, &system.btn4,
                                &system.btn5, &system.btn6, &system.btn7, &system.btn8};
  // Row i of the level table belongs to the button numbered i + 1, whatever the scene is called:
  // the button Level 3 loads row 2, LVL 2. The table has to keep at least eight rows.
  for (int i = 0; i < 8; ++i) {
    const std::string number = std::to_string(i + 1);
    Button& button = kit::button(world, levelsObject, "Level" + number, "Level " + number, kit::sized({1.f, 1.f}));
    button.setInteractable(false);
    button.gameObject().addComponent<gameflow::LoadSceneButton>().sceneToLoad = levels[i].scene;
    *slots[i] = &button;
  }
}

// One entry of the level-select list: its picture, number, title, subtitle and lock, side by side.
GameObject& makeLevelEntry(World& world, GameObject& list, std::size_t index, core::RgbaF pictureColour) {
  GameObject& entry = kit::element(world, list, "Entry" + std::to_string(index + 1), kit::sized({1.f, 120.f}));
  auto& item = entry.addComponent<gameflow::LevelSelectItem>();
  item.LevelImage = &kit::panel(world, entry, "Picture", kit::pinned(left, {12.f, 0.f}, {96.f, 96.f}), pictureColour);
  const kit::TextLook heading{kit::look::headingSize, host::TextAnchor::MiddleLeft, kit::look::accent, false};
  const kit::TextLook line{kit::look::bodySize, host::TextAnchor::MiddleLeft, kit::look::ink, false};
  const kit::TextLook small{kit::look::smallSize, host::TextAnchor::MiddleLeft, kit::look::dimInk, false};
  // The three texts start empty; makeLevelSelectList passes their content to setLevelItem once the
  // entry is complete, so the item's fields must be set by then.
  item.levelCount = &kit::text(world, entry, "Number", "", kit::pinned(topLeft, {124.f, -10.f}, {56.f, 50.f}), heading);
  item.levelName = &kit::text(world, entry, "Title", "", kit::pinned(topLeft, {184.f, -10.f}, {250.f, 50.f}), line);
  item.levelSubName = &kit::text(world, entry, "SubTitle", "", kit::pinned(topLeft, {124.f, -64.f}, {310.f, 44.f}), small);
  host::ui::Text& lock = kit::text(world, entry, "Lock", "Locked", kit::pinned(right, {-16.f, 0.f}, {100.f, 44.f}),
                                   {kit::look::smallSize, host::TextAnchor::MiddleRight, kit::look::accent, false});
  item.lockIcon = &lock.gameObject();
  entry.addComponent<Button>().addClickListener(item, &gameflow::LevelSelectItem::loadThisLevel);
  return entry;
}

// The level-select list: fills one entry per configuration, in list order, and hands the
// first entry to the keyboard focus.
void makeLevelSelectList(World& world, GameObject& canvas, gameflow::MainMenu_KeyboardController& keys) {
  const std::vector<gameflow::LevelItemsConfiguration> configurations = {
      {"The Village", true, "Level 1.1", false, "Level 1.1", nullptr},
      {"The Forest", true, "At night", false, "_ForestNight", nullptr},
      {"The Mountain", false, "", true, "_MountainClimb", nullptr},
  };
  // Paired with the configurations by index, so a further chapter needs a further colour or the
  // loop reads past the end.
  const core::RgbaF pictures[] = {{0.45f, 0.62f, 0.35f, 1.f}, {0.18f, 0.26f, 0.40f, 1.f}, {0.75f, 0.78f, 0.84f, 1.f}};
  const core::Vec2 size{600.f, 500.f};
  GameObject& panel = kit::headedPanel(world, canvas, "ChapterPanel", "Chapters", kit::pinned(right, {-80.f, -20.f}, size));
  GameObject& list = kit::element(world, panel, "LevelSelectList", kit::panelBody(size));
  kit::column(list, 14.f, host::TextAnchor::UpperLeft, {}, true);
  for (std::size_t i = 0; i < configurations.size(); ++i) {
    const auto& configuration = configurations[i];
    GameObject& entry = makeLevelEntry(world, list, i, pictures[i]);
    // makeLevelEntry has just added the component, so the lookup result is used without a null
    // test. The number passed starts at 1: The Forest, at index 1, gets 2.
    entry.getComponent<gameflow::LevelSelectItem>()->setLevelItem(
        configuration.levelImage, static_cast<int>(i) + 1, configuration.levelName, configuration.hasSubLevel,
        configuration.subLevelName, configuration.levelToLoad, configuration.isLocked);
    if (i == 0) keys.SetNextSelectedGameobject(&entry);
  }
}

void makeLinkButtons(World& world, GameObject& canvas) {
  GameObject& links = kit::element(world, canvas, "Links", kit::pinned(bottom, {0.f, 40.f}, {1100.f, 60.f}));
  kit::row(links, 16.f, host::TextAnchor::MiddleCenter);
  auto& hyperlinks = links.addComponent<gameflow::Hyperlinks>();
  using Link = void (gameflow::Hyperlinks::*)();
  const std::pair<const char*, Link> buttons[] = {{"Store", &gameflow::Hyperlinks::playstore},
                                                  {"Instagram", &gameflow::Hyperlinks::instagram},
                                                  {"Twitter", &gameflow::Hyperlinks::twitter},
                                                  {"YouTube", &gameflow::Hyperlinks::youtube},
                                                  {"Discord", &gameflow::Hyperlinks::discord}};
  for (const auto& [name, link] : buttons) kit::button(world, links, name, name, kit::sized({200.f, 56.f}), hyperlinks, link);
}

// One entry of the pause panel: a button whose title the descriptions show while the pointer rests on it.
Button& makePauseEntry(World& world, GameObject& entries, const char* title,
                       gameflow::PauseMenuOptions& descriptions) {
  Button& entry = kit::button(world, entries, title, title, kit::sized({320.f, 64.f}));
  // The title is copied into the listener as a string and is the same text as the button's
  // caption. Changing a caption therefore also changes what OnHoverTextChange is asked for.
  entry.gameObject().addComponent<host::ui::EventTrigger>().addPointerEnterListener(
      [target = host::Ref<gameflow::PauseMenuOptions>(descriptions), name = std::string(title)] {
        if (target) target->OnHoverTextChange(name);
      });
  return entry;
}

// The pause button's panel: the entries on the left; the description of the entry
// under the pointer and, for "Options", the graphics options on the right.
void makePauseMenu(World& world) {
  GameObject& pause = kit::canvas(world, "PauseMenu", 10);
  auto& menu = pause.addComponent<gameflow::PauseMenu>();
  menu.pauseButton = &kit::button(world, pause, "PauseButton", "Pause", kit::pinned(topRight, {-30.f, -30.f}, {150.f, 60.f}));
  GameObject& panel = kit::panel(world, pause, "PausePanel", kit::over(kit::filling()), {0.f, 0.f, 0.f, 0.6f}).gameObject();
  // The panel starts hidden, while the PauseMenu component and the pause button sit on the canvas
  // outside it and stay active. The window and its contents are built under the inactive panel.
  panel.setActive(false);
  menu.pauseMenuUI = &panel;
  panel.addComponent<host::packages::MenuScreen>();

  const core::Vec2 size{1120.f, 560.f};
  GameObject& window = kit::headedPanel(world, panel, "PauseWindow", "Paused", kit::pinned(centre, {0.f, 0.f}, size));
  GameObject& entries = kit::element(world, window, "Entries", kit::pinned(topLeft, {kit::look::panelPadding, -110.f}, {320.f, 400.f}));
  kit::column(entries, 14.f, host::TextAnchor::UpperLeft);
  auto& descriptions = panel.addComponent<gameflow::PauseMenuOptions>();
  // The entries end one padding plus 320 from the left; the details start a further padding and 24
  // units on. With a window 1120 wide this leaves 776 less three paddings for their width.
  const float detailsX = 2.f * kit::look::panelPadding + 320.f + 24.f;
  const float detailsWidth = size.x - detailsX - kit::look::panelPadding;
  descriptions.SelectedItemText = &kit::text(world, window, "SelectedItem", "", kit::pinned(topLeft, {detailsX, -110.f}, {detailsWidth, 56.f}),
                                             {kit::look::headingSize, host::TextAnchor::MiddleLeft, kit::look::ink, false});
  descriptions.SelectedItemInfoText = &kit::text(world, window, "SelectedItemInfo", "", kit::pinned(topLeft, {detailsX, -176.f}, {detailsWidth, 80.f}),
                                                 {kit::look::bodySize, host::TextAnchor::UpperLeft, kit::look::dimInk, true});
  // Lies below the item text, which ends at 166 (110 + 56), and the info text, which ends at 256
  // (176 + 80). The two option rows need 56 + 12 + 56 = 124 of the 140 units.
  GameObject& graphics = kit::element(world, window, "GraphicsOptions", kit::pinned(topLeft, {detailsX, -280.f}, {detailsWidth, 140.f}));
  descriptions.OptionsContainer = &graphics;
  makeOptionsMenu(world, graphics);

  makePauseEntry(world, entries, "Resume", descriptions).addClickListener(menu, &gameflow::PauseMenu::Resume);
  makePauseEntry(world, entries, "Options", descriptions);
  makePauseEntry(world, entries, "Main Menu", descriptions).addClickListener(menu, &gameflow::PauseMenu::LoadMainMenu);
  makePauseEntry(world, entries, "Load Game", descriptions);
  makePauseEntry(world, entries, "Quit", descriptions).addClickListener(menu, &gameflow::PauseMenu::quit);
}

// Starts with the event system because the focus and the keyboard controller refer to it. The
// controller in turn has to exist before makeLevelSelectList, which hands it the first chapter
// entry.
void buildMainMenu(World& world) {
  auto& events = world.createObject("EventSystem").addComponent<host::ui::EventSystem>();
  GameObject& canvas = kit::canvas(world, "Canvas");
  kit::panel(world, canvas, "Background", kit::over(kit::filling()), kit::look::backdrop).raycastTarget = false;
  kit::text(world, canvas, "Title", "The Long Way Home", kit::pinned(top, {0.f, -60.f}, {1200.f, 110.f}),
            {kit::look::titleSize, host::TextAnchor::MiddleCenter, kit::look::accent, false});
  makeLoaders(world, canvas);

  auto& menu = canvas.addComponent<gameflow::Menu>();
  GameObject& main = kit::element(world, canvas, "MainButtons", kit::pinned(centre, {0.f, 150.f}, {kMenuButton.x, 280.f}));
  // Three buttons of 80 and two gaps of 20 fill the height of 280 exactly, so a fourth button
  // needs a taller element.
  kit::column(main, 20.f, host::TextAnchor::UpperCenter);
  Button& play = kit::button(world, main, "Play", "Play", kit::sized(kMenuButton), menu, &gameflow::Menu::PlayGame);
  Button& continueButton = kit::button(world, main, "Continue", "Continue", kit::sized(kMenuButton));
  continueButton.gameObject().addComponent<gameflow::ContinueGame>();
  kit::button(world, main, "Quit", "Quit", kit::sized(kMenuButton), menu, &gameflow::Menu::QuitGame);

  events.setSelectedGameObject(&play.gameObject());
  auto& keys = world.createObject("MenuKeys").addComponent<gameflow::MainMenu_KeyboardController>();
  keys.eventSystem = &events;

  makeLevelButtons(world, canvas);
  makeLevelSelectList(world, canvas, keys);
  makeLinkButtons(world, canvas);
  const core::Vec2 optionsSize{520.f, 240.f};
  GameObject& optionsPanel = kit::headedPanel(world, canvas, "OptionsPanel", "Options", kit::pinned(bottom, {0.f, 140.f}, optionsSize));
  makeOptionsMenu(world, kit::element(world, optionsPanel, "Options", kit::panelBody(optionsSize)));
  world.createObject("Shop", &canvas).addComponent<gameflow::Shop>();
  world.createObject("ResetProgress").addComponent<gameflow::DeletePlayerPrefs>();
  makePauseMenu(world);
  world.createObject("Timeline").addComponent<GameFlowTimeline>();
}

// Adds a renderer with a newly made material, so no two painted objects share one. Call it once
// per object, since each call adds another renderer.
void paint(GameObject& object, const char* material, core::RgbaF colour) {
  object.addComponent<host::Renderer>().sharedMaterials = {std::make_shared<host::Material>(material, colour)};
}

// The level's camera looks on from the side and behind, at the path from the start to the exit.
void makeCamera(World& world) {
  GameObject& camera = world.createObject("Camera");
  camera.setTag(std::string(host::Camera::kMainCameraTag));
  camera.transform().setPosition({6.f, 4.f, -4.f});
  // The turn is worked out from where the camera stands, so the position has to be set first.
  camera.transform().lookAt({0.f, 0.f, 6.f});
  camera.addComponent<host::Camera>();
  camera.addComponent<gameflow::FadeCamera>();
}

// The ground under the path, just below the player so that nothing rubs.
void makeGround(World& world) {
  GameObject& ground = world.createObject("Ground");
  auto& floor = ground.addComponent<host::BoxCollider>();
  // Half the thickness of 0.1 above the centre puts the top at -0.55. Along z the floor runs from
  // -2 to 12, so it reaches past the exit volume, which ends at 10.5.
  floor.center = {0.f, -0.6f, 5.f};
  floor.size = {6.f, 0.1f, 14.f};
  paint(ground, "Ground", {0.45f, 0.5f, 0.42f, 1.f});
}

// The player walks at 2 units a second into the exit, 10 units ahead.
void makePlayer(World& world) {
  GameObject& player = world.createObject("Player");
  player.setTag("Player");
  player.addComponent<host::BoxCollider>();
  auto& body = player.addComponent<host::Rigidbody>();
  body.useGravity = false;
  // Starting at z 0 and not slowed, the player's centre would reach the near face of the exit, at
  // 9.5, after 4.75 seconds; the front of its box gets there sooner.
  body.velocity = {0.f, 0.f, 2.f};
  paint(player, "Player", {0.25f, 0.5f, 0.85f, 1.f});
}

GameObject& makeExitVolume(World& world) {
  GameObject& exit = world.createObject("Exit");
  exit.transform().setPosition({0.f, 0.f, 10.f});
  auto& volume = exit.addComponent<host::BoxCollider>();
  volume.size = {4.f, 4.f, 1.f};
  volume.setTrigger(true);
  paint(exit, "Exit", {0.9f, 0.75f, 0.3f, 1.f});
  return exit;
}

// Fits the volume with one of two components and gives that component a black veil.
// GameFlowTimeline finds the veil by name, FadeImage or Overlay, so a renamed veil is no longer
// reported.
void makeExit(World& world, const Level& level) {
  GameObject& exit = makeExitVolume(world);
  // Made a string so that == compares text; two char pointers would compare addresses.
  if (std::string(level.scene) == kSimpleExitLevel) {
    auto& changer = exit.addComponent<gameflow::levelChanger>();
    changer.fadeimg = &kit::veil(world, "FadeImage");
    // Looked up when the level is built, not when it is registered, because the next scene is
    // added after this one. A name that is not found gives 0, the main menu's index.
    changer.s = world.scenes().indexOf(level.next).value_or(0);
    return;
  }
  auto& moveScene = exit.addComponent<gameflow::MoveScene>();
  // A screen-wide black image that the group's alpha fades in.
  host::ui::Image& veil = kit::veil(world, "Overlay");
  // The image is opaque and the group starts at 0, so the product read by exitFade starts at 0 and
  // follows the group: 1 * 0.5 gives 0.5.
  veil.canvasRenderer().setAlpha(1.f);
  auto& overlay = veil.gameObject().addComponent<host::ui::CanvasGroup>();
  overlay.setAlpha(0.f);
  moveScene.loadlevel = level.next;
  moveScene.uiElement = &overlay;
  moveScene.myObject = &exit;
  moveScene.levelIndex = level.exitLevelIndex;
}

void buildLevel(World& world, const Level& level) {
  world.createObject("EventSystem").addComponent<host::ui::EventSystem>();  // clicks on the pause panel
  makeCamera(world);
  dressLevel(world, level.scene);
  makeGround(world);
  makePlayer(world);
  makePauseMenu(world);
  makeExit(world, level);  // after the pause menu: its fade covers the whole screen
  GameObject& ads = world.createObject("Advertising");
  ads.addComponent<gameflow::InterstitialAds>().gameId = advertisingGameId(world);
  ads.addComponent<gameflow::adDisplay>();
  world.createObject("Timeline").addComponent<GameFlowTimeline>();
}

}  // namespace

// The order of the add calls fixes the build indices: with the main menu at 0, the table's rows
// follow from 1 (so RavenHolm gets 7), and the loading scene comes last so that it moves none of
// them.
void registerGameFlowScenes(World& world) {
  world.scenes().add("MainMenu", buildMainMenu);
  for (const Level& level : levels) {
    // The captured reference is to an element of the static table, not to a copy in the loop, so
    // it stays valid after this function returns.
    world.scenes().add(level.scene, [&level](World& w) { buildLevel(w, level); });
  }
  host::packages::LoadingScreen::addScene(world.scenes());
}

}  // namespace content
