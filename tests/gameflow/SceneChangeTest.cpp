/*
 * Drives the scene-changing components inside a stepped world and checks what a player would
 * notice: overlay alpha, log lines, a stored preference and the scene that becomes active. The
 * make helpers build a trigger volume wired to its overlay, enter() puts a tagged body into it,
 * and the following step delivers the contact that starts the fade. The volume tests measure game
 * time from that contact step until a load is pending; the load itself is carried out one step
 * later, so an extra step() comes before the active scene is read. The button tests skip the
 * physics and call or click the component directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gameflow/LevelChangeVolume.hpp"
#include "gameflow/LevelChanger.hpp"
#include "gameflow/LoadSceneButton.hpp"
#include "gameflow/MoveScene.hpp"
#include "gameflow/QuitButton.hpp"
#include "host/animation/Animator.hpp"
#include "host/core/Scenes.hpp"
#include "host/core/Time.hpp"
#include "host/input/Input.hpp"
#include "host/packages/ProgressSceneLoader.hpp"
#include "host/physics/BoxCollider.hpp"
#include "host/physics/Rigidbody.hpp"
#include "host/platform/Application.hpp"
#include "host/platform/Prefs.hpp"
#include "host/ui/Button.hpp"
#include "host/ui/CanvasGroup.hpp"
#include "host/ui/Image.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using gameflow::MoveScene;
using host::ui::CanvasGroup;

// Frames of a quarter second keep game time exact, so "4 seconds later" is a frame, not a range.
class SceneChangeTest : public testing_support::WorldTest {
 protected:
  SceneChangeTest() {
    frameTime = 0.25f;
    // Registration order matters: with "Start" added first, "Next" is the scene expected at index
    // 1 by the test that checks activeSceneIndex().
    world.scenes().add("Start", [](host::World&) {});
    // The "Arrived" object exists only if this scene's builder has run, which lets a test tell a
    // completed load from a mere change of name.
    world.scenes().add("Next", [](host::World& w) { w.createObject("Arrived"); });
  }

  host::GameObject& makeVolumeObject() {
    host::GameObject& volume = world.createObject("Volume");
    volume.addComponent<host::BoxCollider>().setTrigger(true);
    return volume;
  }

  MoveScene& makeMoveScene(float overlayAlpha) {
    // Creation and wiring share one construct() callback, so the overlay and the scene name are
    // already set when the callback returns the component.
    return world.construct([&]() -> MoveScene& {
      auto& overlay = world.createObject("Overlay").addComponent<CanvasGroup>();
      overlay.setAlpha(overlayAlpha);
      auto& moveScene = makeVolumeObject().addComponent<MoveScene>();
      moveScene.loadlevel = "Next";
      moveScene.uiElement = &overlay;
      // This is the number stored under "activelevel", not a scene to load: just two scenes are
      // registered, and the load goes by the name in loadlevel.
      moveScene.levelIndex = 7;
      return moveScene;
    });
  }

  gameflow::levelChanger& makeLevelChanger(bool imageActive = true) {
    return world.construct([&]() -> gameflow::levelChanger& {
      host::GameObject& fade = world.createObject("Fade");
      // The object is switched off before the Image is added, so with imageActive false the image
      // is created on an inactive object and has not woken when the player enters.
      fade.setActive(imageActive);
      auto& image = fade.addComponent<host::ui::Image>();
      auto& changer = makeVolumeObject().addComponent<gameflow::levelChanger>();
      changer.fadeimg = &image;
      changer.s = 1;
      return changer;
    });
  }

  // A body walking into the volumes at the origin.
  void enter(const std::string& tag) {
    // Neither the body nor the volumes are given a position, so they overlap from the start and
    // the next step reports the contact without any movement.
    host::GameObject& body = world.createObject("Body");
    body.setTag(tag);
    body.addComponent<host::BoxCollider>();
    // Trigger contacts need a rigid body on one side.
    body.addComponent<host::Rigidbody>().isKinematic = true;
  }

  // Steps until a scene load has been asked for; answers the game time of that frame.
  double stepUntilLoadRequested() {
    // The cap of 100 frames, 25 seconds at normal time scale, ends the loop if no load is ever
    // requested; the returned time then fails the caller's comparison instead of hanging the run.
    // The loop stops while the load is still pending, before the old scene is cleared.
    for (int frame = 0; frame < 100 && !world.sceneLoadPending(); ++frame) step();
    return world.time().timeAsDouble();
  }
};

TEST_F(SceneChangeTest, ThePlayerEnteringRecordsTheLevelAndTheNextSceneLoadsFourSecondsLater) {
  MoveScene& moveScene = makeMoveScene(1.f);
  enter("Player");
  step();
  const double entered = world.time().timeAsDouble();
  EXPECT_EQ(world.prefs().getInt("activelevel"), 7);
  EXPECT_EQ(logTexts(), (std::vector<std::string>{"done"}));

  // The fade takes its two seconds even with the overlay already opaque.
  runFor(1.75f);
  // Seven frames of 0.25 s have passed since entry, so the fade is still running and ChangeLevel
  // is not scheduled. The eighth frame completes the two seconds and schedules it.
  EXPECT_FALSE(moveScene.isInvoking("ChangeLevel"));
  step();
  EXPECT_TRUE(moveScene.isInvoking("ChangeLevel"));
  EXPECT_FLOAT_EQ(moveScene.uiElement->alpha(), 1.f);

  // ChangeLevel was scheduled at 2 s and the load is requested at 4 s, so the second half of the
  // wait is the delay of the invocation.
  EXPECT_DOUBLE_EQ(stepUntilLoadRequested() - entered, 4.0);
  step();
  EXPECT_EQ(world.activeSceneName(), "Next");
  EXPECT_NE(world.find("Arrived"), nullptr);
}

TEST_F(SceneChangeTest, TheOverlayFadesFromItsAlphaToOpaqueOverTwoSeconds) {
  MoveScene& moveScene = makeMoveScene(0.2f);
  enter("Player");
  step();
  // The entry frame leaves the alpha at its starting value; progress counts from the frame after
  // it.
  EXPECT_FLOAT_EQ(moveScene.uiElement->alpha(), 0.2f);
  runFor(1.f);
  // Halfway through, the alpha is 0.2 + (1 − 0.2) × 0.5 = 0.6, so the fade covers the remaining
  // distance to opaque and does not restart from zero.
  EXPECT_FLOAT_EQ(moveScene.uiElement->alpha(), 0.6f);
  runFor(1.f);
  EXPECT_FLOAT_EQ(moveScene.uiElement->alpha(), 1.f);
}

TEST_F(SceneChangeTest, NeitherVolumeMovesWhileTheTimeScaleIsZero) {
  struct Volume {
    const char* name;
    // Builds the volume and hands back a reader for its overlay. The reader refers to the
    // component itself, so it may be called only until the scene load destroys that component.
    std::function<std::function<float()>()> makeAndReadOverlay;
    double loadsAfter;
  };
  const Volume volumes[] = {
      {"MoveScene",
       [&] {
         MoveScene& moveScene = makeMoveScene(0.f);
         return std::function<float()>([&moveScene] { return moveScene.uiElement->alpha(); });
       },
       4.0},
      {"levelChanger",
       [&] {
         gameflow::levelChanger& changer = makeLevelChanger();
         return std::function<float()>([&changer] { return changer.fadeimg->canvasRenderer().alpha(); });
       },
       3.0},
  };
  for (const Volume& volume : volumes) {
    const std::function<float()> overlayAlpha = volume.makeAndReadOverlay();
    enter("Player");
    step();
    const double entered = world.time().timeAsDouble();
    // One second is half of either fade, which puts the alpha strictly between 0 and 1. A pause
    // that reset or finished the fade would therefore show up below.
    runFor(1.f);
    world.time().setTimeScale(0.f);
    const float halfway = overlayAlpha();
    EXPECT_GT(halfway, 0.f) << volume.name;
    EXPECT_LT(halfway, 1.f) << volume.name;
    runFor(5.f);  // of real time, still paused
    EXPECT_FLOAT_EQ(overlayAlpha(), halfway) << volume.name;
    EXPECT_FALSE(world.sceneLoadPending()) << volume.name;

    world.time().setTimeScale(1.f);
    // The same game time after the entry however long the pause lasted.
    EXPECT_DOUBLE_EQ(stepUntilLoadRequested() - entered, volume.loadsAfter) << volume.name;
    step();  // the load clears the scene for the next volume
  }
}

TEST_F(SceneChangeTest, TheSimpleVolumeCrossFadesItsImageAndLoadsByIndexAfterThreeSeconds) {
  world.loadScene("Start");
  step();
  // The image starts opaque, which the assertion below confirms. Without that, the low alpha after
  // entry would not prove that the volume had cleared it.
  gameflow::levelChanger& changer = makeLevelChanger();
  host::ui::CanvasRenderer& renderer = changer.fadeimg->canvasRenderer();
  ASSERT_FLOAT_EQ(renderer.alpha(), 1.f);
  enter("Player");
  step();
  const double entered = world.time().timeAsDouble();
  EXPECT_EQ(logTexts(), (std::vector<std::string>{"works"}));
  // Cleared at entry, then faded over 2 s: one frame of the eight has passed.
  EXPECT_FLOAT_EQ(renderer.alpha(), 0.125f);
  // Four of the eight frames give 4 / 8 = 0.5, and the four after them reach 1.
  step(3);
  EXPECT_FLOAT_EQ(renderer.alpha(), 0.5f);
  step(4);
  EXPECT_FLOAT_EQ(renderer.alpha(), 1.f);

  // The fade ended at 2 s, so the load follows one second after the image is opaque.
  EXPECT_DOUBLE_EQ(stepUntilLoadRequested() - entered, 3.0);
  step();
  EXPECT_EQ(world.activeSceneIndex(), 1);
}

TEST_F(SceneChangeTest, TheSimpleVolumeClearsAnImageThatHasNotWokenYetAndStillLoads) {
  world.loadScene("Start");
  step();
  gameflow::levelChanger& changer = makeLevelChanger(false);
  enter("Player");
  step();
  const double entered = world.time().timeAsDouble();
  // An image that has woken would show 0.125 here, as in the previous test. This one is cleared
  // but does not advance, and the load keeps its three seconds regardless.
  EXPECT_FLOAT_EQ(changer.fadeimg->canvasRenderer().alpha(), 0.f);
  EXPECT_DOUBLE_EQ(stepUntilLoadRequested() - entered, 3.0);
}

TEST_F(SceneChangeTest, BodiesNotTaggedPlayerChangeNothing) {
  const std::function<void()> volumes[] = {[&] { makeMoveScene(0.3f); }, [&] { makeLevelChanger(); }};
  for (const auto& makeVolume : volumes) {
    // The lower-case "player" shows that the tag comparison is case-sensitive.
    for (const char* tag : {"Untagged", "Enemy", "player"}) {
      makeVolume();
      enter(tag);
      // Five seconds outlast both the 4 s and the 3 s delay, so a load started by mistake would
      // have happened by now.
      runFor(5.f);
    }
  }
  EXPECT_TRUE(logTexts().empty());
  EXPECT_FALSE(world.prefs().hasKey("activelevel"));
  // An index of −1 means that no scene has been loaded, so the six volumes built by the loops are
  // all still present for the alpha checks that follow.
  EXPECT_EQ(world.activeSceneIndex(), -1);
  for (auto* overlay : world.findObjectsOfType<CanvasGroup>()) EXPECT_FLOAT_EQ(overlay->alpha(), 0.3f);
  for (auto* image : world.findObjectsOfType<host::ui::Image>()) {
    EXPECT_FLOAT_EQ(image->canvasRenderer().alpha(), 1.f);
  }
}

TEST_F(SceneChangeTest, AVolumeWithoutOverlayStillRecordsTheLevelButReportsTheMissingFade) {
  MoveScene& moveScene = makeMoveScene(1.f);
  moveScene.uiElement = nullptr;
  enter("Player");
  step();
  EXPECT_EQ(world.prefs().getInt("activelevel"), 7);
  // The count is asserted because the next lines index into the entries. The error comes before
  // "done", so the failed fade does not stop the rest of the entry handling.
  ASSERT_EQ(log.entries().size(), 2u);
  EXPECT_EQ(log.entries()[0].level, host::LogLevel::Error);
  EXPECT_EQ(log.entries()[1].text, "done");
}

TEST_F(SceneChangeTest, EveryPointerPressSetsTheFadeOutTrigger) {
  auto& changer = world.construct([&]() -> gameflow::LevelChanger& {
    host::GameObject& object = world.createObject("Fader");
    auto& made = object.addComponent<gameflow::LevelChanger>();
    made.animator = &object.addComponent<host::Animator>();
    return made;
  });
  step();
  EXPECT_FALSE(changer.animator->isTriggerSet("FadeOut"));
  for (int press = 0; press < 2; ++press) {
    world.input().pressMouse(0);
    step();
    // consumeTrigger() clears the trigger as it reads it, so the second press passes only if it
    // sets the trigger anew.
    EXPECT_TRUE(changer.animator->consumeTrigger("FadeOut")) << "press " << press;
    world.input().releaseMouse(0);
    step();
    EXPECT_FALSE(changer.animator->isTriggerSet("FadeOut"));
  }
  // Pressing button 1 leaves the trigger unset, unlike button 0.
  world.input().pressMouse(1);
  step();
  EXPECT_FALSE(changer.animator->isTriggerSet("FadeOut"));
}

TEST_F(SceneChangeTest, ALoadSceneButtonHidesItselfAndOpensItsSceneThroughTheLoader) {
  world.createObject("Loader").addComponent<host::packages::ProgressSceneLoader>();
  auto& button = world.construct([&]() -> gameflow::LoadSceneButton& {
    host::GameObject& object = world.createObject("Play");
    // click() goes to this Button, so the test also covers that LoadSceneButton reacts to the
    // Button on its own object.
    object.addComponent<host::ui::Button>();
    auto& made = object.addComponent<gameflow::LoadSceneButton>();
    made.sceneToLoad = "Next";
    return made;
  });
  button.gameObject().getComponent<host::ui::Button>()->click();
  // The object is hidden within the click itself, before any step, while the load gets up to ten
  // frames to finish.
  EXPECT_FALSE(button.gameObject().activeSelf());
  step(10);
  EXPECT_EQ(world.activeSceneName(), "Next");
}

TEST_F(SceneChangeTest, ALoadSceneButtonWithoutLoaderReportsIt) {
  auto& button = world.createObject("Play").addComponent<gameflow::LoadSceneButton>();
  button.sceneToLoad = "Next";
  // There is no Button on this object, so the handler is called directly. Hiding does not depend
  // on the loader: the object ends up inactive although no scene opens.
  button.LoadScene();
  step(10);
  EXPECT_FALSE(button.gameObject().activeSelf());
  EXPECT_EQ(world.activeSceneIndex(), -1);
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_EQ(log.entries()[0].level, host::LogLevel::Error);
}

TEST_F(SceneChangeTest, TheQuitButtonQuits) {
  world.createObject("Quit").addComponent<gameflow::QuitButton>().QuitGame();
  EXPECT_TRUE(world.application().quitRequested());
}

}  // namespace
