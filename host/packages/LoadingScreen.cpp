/*
 * Builds a scene from a screen object, a hidden panel and a progress loader; on start it passes
 * that loader the scene name left in the prefs.
 */
#include "host/packages/LoadingScreen.hpp"

#include <string>

#include "host/core/Scenes.hpp"
#include "host/platform/Log.hpp"
#include "host/core/World.hpp"
#include "host/packages/ProgressSceneLoader.hpp"
#include "host/platform/Prefs.hpp"

namespace host::packages {

void LoadingScreen::addScene(Scenes& scenes) {
  scenes.add(std::string(sceneName), [](World& world) {
    GameObject& screen = world.createObject("LoadingScreen");
    GameObject& panel = world.createObject("LoadingPanel", &screen);
    // Stays hidden until the loader's LoadScene() accepts a scene.
    panel.setActive(false);
    auto& loader = screen.addComponent<ProgressSceneLoader>();
    loader.loadingPanel = &panel;
    screen.addComponent<LoadingScreen>();
  });
}

void LoadingScreen::start() {
  PrefsStore& prefs = world().prefs();
  std::string scene = prefs.getString(sceneKey);
  // Deleting the key makes the request good for one visit; the next one without a new key opens
  // the fallback.
  prefs.deleteKey(sceneKey);
  if (scene.empty()) scene = fallbackScene;
  auto* loader = gameObject().getComponent<ProgressSceneLoader>();
  if (loader == nullptr) {
    Log::error("LoadingScreen on " + gameObject().name() + " has no progress scene loader");
    return;
  }
  loader->LoadScene(scene);
}

}  // namespace host::packages
