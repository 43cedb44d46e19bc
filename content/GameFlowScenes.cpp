#include "content/GameFlowScenes.hpp"

#include <memory>
#include <string>
#include <vector>

#include "content/GameFlowTimeline.hpp"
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
  const char* next;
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

std::shared_ptr<host::AudioMixer> masterMixer() {
  std::shared_ptr<host::AudioMixer>& mixer = sharedMixer();
  if (!mixer) mixer = std::make_shared<host::AudioMixer>(std::vector<std::string>{"volume"});
  return mixer;
}

std::string advertisingGameId() {
  const auto settings = host::SettingsAsset::load("ads");
  return settings && settings->has("gameId") ? settings->string("gameId") : std::string();
}

Button& makeButton(World& world, const std::string& name, GameObject* parent) {
  return world.createObject(name, parent).addComponent<Button>();
}

host::ui::Text& makeText(World& world, const std::string& name, GameObject& parent) {
  return world.createObject(name, &parent).addComponent<host::ui::Text>();
}

// The lowest setting of the volume slider, in the mixer's decibels; the top is 0 dB.
constexpr float kQuietestVolume = -80.f;

// The options' controls on `holder`: a quality dropdown showing the level in use and a
// master volume slider at full volume, each passing its choice to `options`.
void makeOptionsMenu(World& world, GameObject& holder) {
  auto& options = holder.addComponent<gameflow::OptionsMenu>();
  options.audioMixer = masterMixer();
  auto& quality = world.createObject("Quality", &holder).addComponent<host::ui::Dropdown>();
  quality.options = world.service<host::Quality>().levelNames();
  quality.setValue(world.service<host::Quality>().level());
  quality.addValueChangedListener([target = host::Ref<gameflow::OptionsMenu>(options)](int level) {
    if (target) target->SetQuality(level);
  });
  auto& volume = world.createObject("Volume", &holder).addComponent<host::ui::Slider>();
  volume.setRange(kQuietestVolume, 0.f);
  volume.setValue(0.f);
  volume.addValueChangedListener([target = host::Ref<gameflow::OptionsMenu>(options)](float decibels) {
    if (target) target->SetVolume(decibels);
  });
}

void makeLoaders(World& world, GameObject& canvas) {
  GameObject& loaderObject = world.createObject("SceneLoader", &canvas);
  GameObject& panel = world.createObject("LoadingPanel", &loaderObject);
  panel.setActive(false);
  loaderObject.addComponent<host::packages::ProgressSceneLoader>().loadingPanel = &panel;

  GameObject& faderObject = world.createObject("Fader", &canvas);
  faderObject.addComponent<host::packages::Fader>().animator = &faderObject.addComponent<host::Animator>();
}

void makeLevelButtons(World& world, GameObject& canvas) {
  GameObject& levelsObject = world.createObject("Levels", &canvas);
  auto& system = levelsObject.addComponent<gameflow::LevelSystem>();
  host::Ref<Button>* slots[] = {&system.btn1, &system.btn2, &system.btn3, &system.btn4,
                                &system.btn5, &system.btn6, &system.btn7, &system.btn8};
  for (int i = 0; i < 8; ++i) {
    Button& button = makeButton(world, "Level" + std::to_string(i + 1), &levelsObject);
    button.setInteractable(false);
    button.gameObject().addComponent<gameflow::LoadSceneButton>().sceneToLoad = levels[i].scene;
    *slots[i] = &button;
  }
}

// The level-select list: fills one entry per configuration, in list order, and hands the
// first entry to the keyboard focus.
void makeLevelSelectList(World& world, GameObject& canvas, gameflow::MainMenu_KeyboardController& keys) {
  const std::vector<gameflow::LevelItemsConfiguration> configurations = {
      {"The Village", true, "Level 1.1", false, "Level 1.1", nullptr},
      {"The Forest", true, "At night", false, "_ForestNight", nullptr},
      {"The Mountain", false, "", true, "_MountainClimb", nullptr},
  };
  GameObject& list = world.createObject("LevelSelectList", &canvas);
  for (std::size_t i = 0; i < configurations.size(); ++i) {
    const auto& configuration = configurations[i];
    GameObject& entry = world.createObject("Entry" + std::to_string(i + 1), &list);
    auto& item = entry.addComponent<gameflow::LevelSelectItem>();
    item.LevelImage = &world.createObject("Picture", &entry).addComponent<host::ui::Image>();
    item.levelCount = &makeText(world, "Number", entry);
    item.levelName = &makeText(world, "Title", entry);
    item.levelSubName = &makeText(world, "SubTitle", entry);
    host::ui::Text& lock = makeText(world, "Lock", entry);
    lock.setText("Locked");
    item.lockIcon = &lock.gameObject();
    item.setLevelItem(configuration.levelImage, static_cast<int>(i) + 1, configuration.levelName,
                      configuration.hasSubLevel, configuration.subLevelName, configuration.levelToLoad,
                      configuration.isLocked);
    entry.addComponent<Button>().addClickListener(item, &gameflow::LevelSelectItem::loadThisLevel);
    if (i == 0) keys.SetNextSelectedGameobject(&entry);
  }
}

void makeLinkButtons(World& world, GameObject& canvas) {
  GameObject& links = world.createObject("Links", &canvas);
  auto& hyperlinks = links.addComponent<gameflow::Hyperlinks>();
  using Link = void (gameflow::Hyperlinks::*)();
  const std::pair<const char*, Link> buttons[] = {{"Store", &gameflow::Hyperlinks::playstore},
                                                  {"Instagram", &gameflow::Hyperlinks::instagram},
                                                  {"Twitter", &gameflow::Hyperlinks::twitter},
                                                  {"YouTube", &gameflow::Hyperlinks::youtube},
                                                  {"Discord", &gameflow::Hyperlinks::discord}};
  for (const auto& [name, link] : buttons) makeButton(world, name, &links).addClickListener(hyperlinks, link);
}

// One entry of the pause panel: a button whose title the descriptions show while the pointer rests on it.
Button& makePauseEntry(World& world, GameObject& panel, const char* title,
                       gameflow::PauseMenuOptions& descriptions) {
  Button& entry = makeButton(world, title, &panel);
  entry.gameObject().addComponent<host::ui::EventTrigger>().addPointerEnterListener(
      [target = host::Ref<gameflow::PauseMenuOptions>(descriptions), name = std::string(title)] {
        if (target) target->OnHoverTextChange(name);
      });
  return entry;
}

// The pause button's panel with its entry descriptions and graphics options.
void makePauseMenu(World& world) {
  GameObject& pause = world.createObject("PauseMenu");
  GameObject& panel = world.createObject("PausePanel", &pause);
  panel.setActive(false);
  auto& menu = pause.addComponent<gameflow::PauseMenu>();
  menu.pauseMenuUI = &panel;
  menu.pauseButton = &makeButton(world, "PauseButton", &pause);

  panel.addComponent<host::packages::MenuScreen>();
  auto& descriptions = panel.addComponent<gameflow::PauseMenuOptions>();
  descriptions.SelectedItemText = &makeText(world, "SelectedItem", panel);
  descriptions.SelectedItemInfoText = &makeText(world, "SelectedItemInfo", panel);
  GameObject& graphics = world.createObject("GraphicsOptions", &panel);
  descriptions.OptionsContainer = &graphics;
  makeOptionsMenu(world, graphics);

  makePauseEntry(world, panel, "Resume", descriptions).addClickListener(menu, &gameflow::PauseMenu::Resume);
  makePauseEntry(world, panel, "Options", descriptions);
  makePauseEntry(world, panel, "Main Menu", descriptions)
      .addClickListener(menu, &gameflow::PauseMenu::LoadMainMenu);
  makePauseEntry(world, panel, "Load Game", descriptions);
  makePauseEntry(world, panel, "Quit", descriptions).addClickListener(menu, &gameflow::PauseMenu::quit);
}

void buildMainMenu(World& world) {
  auto& events = world.createObject("EventSystem").addComponent<host::ui::EventSystem>();
  GameObject& canvas = world.createObject("Canvas");
  makeLoaders(world, canvas);

  auto& menu = canvas.addComponent<gameflow::Menu>();
  Button& play = makeButton(world, "Play", &canvas);
  play.addClickListener(menu, &gameflow::Menu::PlayGame);
  makeButton(world, "Quit", &canvas).addClickListener(menu, &gameflow::Menu::QuitGame);
  GameObject& continueObject = world.createObject("Continue", &canvas);
  continueObject.addComponent<Button>();
  continueObject.addComponent<gameflow::ContinueGame>();

  events.setSelectedGameObject(&play.gameObject());
  auto& keys = world.createObject("MenuKeys").addComponent<gameflow::MainMenu_KeyboardController>();
  keys.eventSystem = &events;

  makeLevelButtons(world, canvas);
  makeLevelSelectList(world, canvas, keys);
  makeLinkButtons(world, canvas);
  makeOptionsMenu(world, world.createObject("Options", &canvas));
  world.createObject("Shop", &canvas).addComponent<gameflow::Shop>();
  world.createObject("ResetProgress").addComponent<gameflow::DeletePlayerPrefs>();
  makePauseMenu(world);
  world.createObject("Timeline").addComponent<GameFlowTimeline>();
}

void paint(GameObject& object, const char* material, core::RgbaF colour) {
  object.addComponent<host::Renderer>().sharedMaterials = {std::make_shared<host::Material>(material, colour)};
}

// The level's camera looks on from the side and behind, at the path from the start to the exit.
void makeCamera(World& world) {
  GameObject& camera = world.createObject("Camera");
  camera.setTag(std::string(host::Camera::kMainCameraTag));
  camera.transform().setPosition({6.f, 4.f, -4.f});
  camera.transform().lookAt({0.f, 0.f, 6.f});
  camera.addComponent<host::Camera>();
  camera.addComponent<gameflow::FadeCamera>();
}

// The ground under the path, just below the player so that nothing rubs.
void makeGround(World& world) {
  GameObject& ground = world.createObject("Ground");
  auto& floor = ground.addComponent<host::BoxCollider>();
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

// A screen-wide black image, clear until an exit fades it in.
host::ui::Image& makeFadeImage(World& world, const char* name) {
  auto& image = world.createObject(name).addComponent<host::ui::Image>();
  image.canvasRenderer().setAlpha(0.f);
  return image;
}

void makeExit(World& world, const Level& level) {
  GameObject& exit = makeExitVolume(world);
  if (std::string(level.scene) == kSimpleExitLevel) {
    auto& changer = exit.addComponent<gameflow::levelChanger>();
    changer.fadeimg = &makeFadeImage(world, "FadeImage");
    changer.s = world.scenes().indexOf(level.next).value_or(0);
    return;
  }
  auto& moveScene = exit.addComponent<gameflow::MoveScene>();
  // A screen-wide black image that the group's alpha fades in.
  GameObject& overlayObject = world.createObject("Overlay");
  overlayObject.addComponent<host::ui::Image>();
  auto& overlay = overlayObject.addComponent<host::ui::CanvasGroup>();
  overlay.setAlpha(0.f);
  moveScene.loadlevel = level.next;
  moveScene.uiElement = &overlay;
  moveScene.myObject = &exit;
  moveScene.levelIndex = level.exitLevelIndex;
}

void buildLevel(World& world, const Level& level) {
  world.createObject("EventSystem").addComponent<host::ui::EventSystem>();  // clicks on the pause panel
  makeCamera(world);
  makeGround(world);
  makePlayer(world);
  makePauseMenu(world);
  makeExit(world, level);  // after the pause menu: its fade covers the whole screen
  GameObject& ads = world.createObject("Advertising");
  ads.addComponent<gameflow::InterstitialAds>().gameId = advertisingGameId();
  ads.addComponent<gameflow::adDisplay>();
  world.createObject("Timeline").addComponent<GameFlowTimeline>();
}

}  // namespace

void registerGameFlowScenes(World& world) {
  world.scenes().add("MainMenu", buildMainMenu);
  for (const Level& level : levels) {
    world.scenes().add(level.scene, [&level](World& w) { buildLevel(w, level); });
  }
  host::packages::LoadingScreen::addScene(world.scenes());
}

}  // namespace content
