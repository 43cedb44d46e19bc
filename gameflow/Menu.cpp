#include "gameflow/Menu.hpp"

#include "host/Log.hpp"
#include "host/World.hpp"

namespace gameflow {

void Menu::PlayGame() { world().loadScene(world().activeSceneIndex() + 1); }

void Menu::QuitGame() {
  host::Log::info("quit");
  world().application().quit();
}

}  // namespace gameflow
