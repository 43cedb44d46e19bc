/*
 * Loads the scene at the active index plus 1 for play, and logs before ending the application for
 * quit.
 */
#include "gameflow/Menu.hpp"

#include "host/platform/Application.hpp"
#include "host/platform/Log.hpp"
#include "host/core/World.hpp"

namespace gameflow {

void Menu::PlayGame() { world().loadScene(world().activeSceneIndex() + 1); }

void Menu::QuitGame() {
  host::Log::info("quit");
  world().application().quit();
}

}  // namespace gameflow
