#pragma once

#include <string>

#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "host/ui/Button.hpp"

namespace gameflow {

// Pauses and resumes the game on the virtual button "pauseButton". Paused is
// game-wide: GameIsPaused with the time scale at 0; loading a scene keeps it.
class PauseMenu : public host::Component {
 public:
  static bool GameIsPaused;

  host::Ref<host::GameObject> pauseMenuUI;
  host::Ref<host::ui::Button> pauseButton;
  std::string mainScene;

  void update() override;

  void Resume();
  void Pause();
  // Opens scene 0; the pause state is left as it is.
  void LoadMainMenu();
  void quit();

  const host::Operations& operations() const override;

 private:
  void showPanel(bool shown);
};

}  // namespace gameflow
