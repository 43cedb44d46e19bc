#pragma once

#include <string_view>

#include "host/core/Component.hpp"

namespace host {
class Scenes;
}

namespace host::packages {

// The loading package's loading scene: opens the scene named by the prefs
// key "sceneToLoad" through the progress loader beside it, falling back to
// "MainMenu" when the key is empty or missing. The key is deleted once read.
class LoadingScreen : public Component {
 public:
  static constexpr std::string_view sceneName = "LoadingScreen";
  static constexpr std::string_view sceneKey = "sceneToLoad";
  static constexpr std::string_view fallbackScene = "MainMenu";

  // Registers the scene "LoadingScreen".
  static void addScene(Scenes& scenes);

  void start() override;
};

}  // namespace host::packages
